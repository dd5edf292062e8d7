// Turns UTF-8 text into tokens with a language's DFA, always taking the longest lexeme, in linear time.
//
// A lexer owns its source text and its tokens, and borrows its language. Every byte of the source ends up in a token:
// whitespace, the text of comments (lexed like any other) and text that is no lexeme are all kept.
// A lexeme in the text of a line comment stops at the line's end. In a block comment, a finished lexeme that lies on
// one line hides a comment end that it holds whole. Any other stops before a comment end, and becomes an error token.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "korrin/base.hpp"
#include "korrin/exception.hpp"
#include "korrin/token.hpp"
#include "korrin/tokenlist.hpp"
#include "quillmoor/util/arena.hpp"

namespace korrin {

class Scanner;
class ScanTable;

class Lexer : public std::enable_shared_from_this<Lexer> {
public:
    // These are for reading; the tokens refer to them.
    const Language* lang = nullptr;
    std::string source;
    std::string filename;
    /// The byte index at which each line starts. A line break is an LF, or a CR that no LF follows.
    std::vector<std::uint32_t> lineIndicies;
    std::uint32_t srcIndex = 0;  ///< How far lexing got.
    std::uint32_t line = 0;      ///< The line of `srcIndex`, counted from 0.

    std::span<const DFAState> dfaTable;
    std::span<const Symbol> symbolTable;
    std::span<const CharSet> charSetTable;

    Lexer() = default;
    Lexer(const Lexer&) = delete;
    Lexer& operator=(const Lexer&) = delete;
    virtual ~Lexer() = default;

    /// Lexes `source` and returns the tokens, the last of which is the end of the input. Frees those of an earlier
    /// call, unless a parser that was told of this lexer still has them.
    ///
    /// Raises `InvalidUtfSequence` at the first bytes that are not UTF-8. Raises `LexException` for a source of 2 GiB
    /// or more and, at the end, when there are `errors`. The tokens made until then stay in the lexer.
    virtual TokenList process(std::string source, const Language& lang, std::string filename = {});

    /// A view that is good until the next `process` or the next call of the setter.
    virtual TokenList tokens() const;
    /// Replaces the list. The tokens in it are borrowed.
    virtual TokenList tokens(std::vector<const Token*> list);

    /// One entry for each error token outside comments.
    virtual const std::vector<LexError>& errors() const;

    /// The line, counted from 0, that holds the byte.
    virtual std::uint32_t lineAtIndex(std::uint32_t index) const;

    /// A pointer that keeps this lexer and its language alive, or borrows the one that no shared pointer owns.
    ///
    /// A language owns its last lexer, so the lexer cannot own the language in turn. This pointer owns both instead.
    std::shared_ptr<const Lexer> share() const;

    /// Points the three tables at the language's. A subclass may supply others, which must outlive the tokens.
    virtual void getTables(const Language& lang);

protected:
    /// Constructs the token for a lexeme. A subclass may choose its class, and give `origin` another symbol table that
    /// has the same ids. It must return `slot.construct<Class>(origin, lexeme)`, since the list finds its tokens by
    /// their places; with any other result `process` raises `IllegalArgumentException`.
    virtual Token* makeToken(TokenSlot slot, TokenOrigin& origin, Lexeme lexeme);

private:
    friend class Parser;  // It shares `store_`.

    /// The tokens of one call of `process` and all that they refer to, which a tree may need after the next call.
    struct Store {
        TokenOrigin origin;
        quillmoor::Arena blocks;
        std::string filename;
        std::string source;  ///< The lexer hands its own over when it is done with it.
    };

    void reset(std::string newSource, const Language& newLang, std::string newFilename);
    void scanSource(const ScanTable& table);
    void addPlainLexemes(const ScanTable& table);
    std::size_t scanCommentText(const ScanTable& table);
    void addLexeme(Scanner& scanner);
    std::uint32_t endOfUnfinishedLexeme(std::uint32_t stop, std::uint32_t stopSize) const;
    std::uint32_t cutAtCommentEnd(Scanner& scanner, int symbolIndex, std::uint32_t end) const;
    void addError(std::uint32_t end);
    int checkedId(const Symbol& symbol) const;
    void addToken(int symbolIndex, std::uint32_t end);
    void appendToken(Lexeme lexeme);
    bool continuesError(const Symbol& symbol) const;
    void mergeErrors(Token& tok1, const Token& tok2) const;
    void endLineCommentIfPassed(std::uint32_t index);
    void advanceTo(std::uint32_t index);
    [[noreturn]] void stopAtInvalidUtf(std::uint32_t index);

    std::shared_ptr<Store> store_;
    std::vector<const Token*> rows_;  // The list, in the form that `TokenList` explains.
    int rowBits_ = 0;
    std::size_t tokenCount_ = 0;
    mutable std::optional<std::vector<LexError>> errors_;

    std::byte* nextSlot_ = nullptr;
    Token* lastToken_ = nullptr;
    std::uint32_t nextLineStart_ = 0;
    CommentType commentMode_ = CommentType::None;
    bool errorFound_ = false;
};

}  // namespace korrin
