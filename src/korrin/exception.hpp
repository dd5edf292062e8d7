// The failures of loading, lexing and parsing.
//
// The message of a `ParseException` is finished text for a person. Its lines and columns count from 1, the columns
// in bytes.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "quillmoor/util/platform/exception.hpp"

namespace korrin {

class Lexer;
class Parser;
class Token;
using quillmoor::SourceSite;

/// A table file could not be loaded. The system error in its message is that of `next`, if `next` has one.
class LanguageLoadException : public quillmoor::IOException {
public:
    explicit LanguageLoadException(std::string_view msg, std::string_view lang = {},
                                   const std::exception_ptr& next = nullptr, SourceSite site = SourceSite::here());
};

/// A table file could not be opened.
class LanguageNotFoundException : public LanguageLoadException {
public:
    explicit LanguageNotFoundException(std::string_view lang, const std::exception_ptr& next = nullptr,
                                       SourceSite site = SourceSite::here());
};

class IllegalArgumentException : public quillmoor::Exception {
public:
    explicit IllegalArgumentException(const std::string& msg, SourceSite site = SourceSite::here());
};

/// One stretch of text, outside comments, that is no lexeme.
struct LexError {
    std::string file;
    int line = 0;  ///< Counted from 0.
    int pos = 0;   ///< The column in bytes, counted from 0.
    std::string content;

    /// `content` on one line.
    std::string printableContent() const;
    std::string toString() const;
};

/// The base of all lexing and parsing failures.
class ParseException : public quillmoor::Exception {
public:
    /// What failed, in the state that it had then; either may be null. These keep the objects and their language
    /// alive, provided that shared pointers own them, as they do all that a `Language` makes.
    std::shared_ptr<const Parser> parser;
    std::shared_ptr<const Lexer> lexer;

    explicit ParseException(std::string msg, SourceSite site = SourceSite::here());
    ParseException(const Parser* parser, std::string msg, SourceSite site = SourceSite::here());
    /// Puts the lexer's position before `msg`. An empty `msg` lists the lexer's errors instead.
    ParseException(const Lexer* lexer, const std::string& msg, SourceSite site = SourceSite::here());
};

class LexException : public ParseException {
public:
    LexException(const Lexer* lexer, const std::string& msg, SourceSite site = SourceSite::here());
};

class InvalidUtfSequence : public LexException {
public:
    explicit InvalidUtfSequence(const Lexer* lexer, SourceSite site = SourceSite::here());
};

/// The tables contradict themselves, or the engine is at fault.
class InternalException : public ParseException {
public:
    explicit InternalException(const std::string& msg, SourceSite site = SourceSite::here());
    InternalException(const Parser* parser, const std::string& msg, SourceSite site = SourceSite::here());
};

/// The grammar does not allow the parser's pending token here.
class UnexpectedTokenException : public ParseException {
public:
    explicit UnexpectedTokenException(const Parser* parser, SourceSite site = SourceSite::here());
};

/// The tokens ran out, for instance inside a block comment.
class UnexpectedEofException : public ParseException {
public:
    explicit UnexpectedEofException(const Parser* parser, SourceSite site = SourceSite::here());
};

/// "file(line:column)" of the token's first byte. The column needs the lexer that made the token; without, it is
/// left out.
std::string describePosition(const Token& token, const Lexer* lexer);

}  // namespace korrin
