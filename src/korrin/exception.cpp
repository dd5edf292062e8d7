/*
 * Puts together the messages of loading, lexing and parsing failures and ties each failure to the
 * parser and lexer it came from. The helpers run inside the constructors' initializer lists,
 * because the base class needs its finished text at once. The parse failures all end in a
 * `ParseException` constructor, which takes shared ownership through `share()` so that a handler
 * can still inspect the objects.
 */
#include "korrin/exception.hpp"

#include <algorithm>
#include <utility>

#include "korrin/parser.hpp"
#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/text.hpp"

namespace korrin {
namespace {

using quillmoor::formatText;

// Rethrowing is the way to learn what type an `exception_ptr` holds. A nested
// `LanguageLoadException` is an `IOException` too, so its number is passed on; a null pointer or
// any other failure gives 0.
int errorNumberOf(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const quillmoor::IOException& io) {
        return io.errorNumber();
    } catch (...) {  // No system call is behind any other failure.
    }
    return 0;
}

// Without a lexer the message stays as it is, even when empty. With one, an empty message becomes
// one line per error and a closing count such as "2 Error(s)".
std::string lexerMessage(const Lexer* lexer, const std::string& msg) {
    if (!lexer) return msg;
    if (msg.empty()) {
        const auto addLine = [](std::string text, const LexError& error) {
            return std::move(text) + error.toString() + '\n';
        };
        return quillmoor::reduceTo<std::string>(lexer->errors(), addLine) +
               formatText("%s Error(s)", lexer->errors().size());
    }
    // The column is the distance from the start of the line, plus 1: index 14 on a line that
    // starts at 10 is column 5.
    const std::uint32_t column = lexer->srcIndex - lexer->lineIndicies.at(lexer->lineAtIndex(lexer->srcIndex)) + 1;
    return formatText("%s(%s:%s): %s", lexer->filename, lexer->line + 1, column, msg);
}

std::string unexpectedTokenMessage(const Parser* parser) {
    // Raised while the caller's exception is still being built, so this one reaches the handler in
    // its place.
    if (!parser || !parser->currTok) throw IllegalArgumentException("There is no pending token");
    const Token& tok = *parser->currTok;
    return formatText("%s: Unexpected %s: '%s'", describePosition(tok, parser->lexer), tok.name(), tok.toStringFull());
}

std::string unexpectedEofMessage(const Parser* parser) {
    if (!parser) return "Unexpected EOF";
    // A pending token supplies the position. Without one, only the file is known, and the text
    // begins like "a.txt()".
    return (parser->currTok ? describePosition(*parser->currTok, parser->lexer) : parser->filename + "()") +
           ": Unexpected EOF";
}

}  // namespace

LanguageLoadException::LanguageLoadException(std::string_view msg, std::string_view lang,
                                             const std::exception_ptr& next, SourceSite site)
    : IOException(formatText("Language '%s'%s%s", lang, msg.empty() ? "" : ": ", msg), errorNumberOf(next), next,
                  site) {}

LanguageNotFoundException::LanguageNotFoundException(std::string_view lang, const std::exception_ptr& next,
                                                     SourceSite site)
    : LanguageLoadException("Not found", lang, next, site) {}

IllegalArgumentException::IllegalArgumentException(const std::string& msg, SourceSite site)
    : Exception("Illegal Argument: " + msg, nullptr, site) {}

std::string LexError::printableContent() const {
    std::string text = quillmoor::stripNonPrintable(content);
    // Each remaining carriage return or line feed becomes a space, so the error stays on one line
    // of a listing.
    std::ranges::replace(text, '\r', ' ');
    std::ranges::replace(text, '\n', ' ');
    return text;
}

std::string LexError::toString() const {
    return formatText("%s(%s:%s): Syntax Error: '%s'", file, line + 1, pos + 1, printableContent());
}

ParseException::ParseException(std::string msg, SourceSite site) : Exception(std::move(msg), nullptr, site) {}

ParseException::ParseException(const Parser* parser, std::string msg, SourceSite site)
    : Exception(std::move(msg), nullptr, site),
      parser(parser ? parser->share() : nullptr),
      lexer(parser && parser->lexer ? parser->lexer->share() : nullptr) {}

ParseException::ParseException(const Lexer* lexer, const std::string& msg, SourceSite site)
    : Exception(lexerMessage(lexer, msg), nullptr, site), lexer(lexer ? lexer->share() : nullptr) {}

LexException::LexException(const Lexer* lexer, const std::string& msg, SourceSite site)
    : ParseException(lexer, msg, site) {}

InvalidUtfSequence::InvalidUtfSequence(const Lexer* lexer, SourceSite site)
    : LexException(lexer, "Invalid UTF Sequence", site) {}

// Delegates with a null parser, so both shared pointers of the exception stay null.
InternalException::InternalException(const std::string& msg, SourceSite site) : InternalException(nullptr, msg, site) {}

InternalException::InternalException(const Parser* parser, const std::string& msg, SourceSite site)
    : ParseException(parser, "Internal Korrin Error: " + msg, site) {}

UnexpectedTokenException::UnexpectedTokenException(const Parser* parser, SourceSite site)
    : ParseException(parser, unexpectedTokenMessage(parser), site) {}

UnexpectedEofException::UnexpectedEofException(const Parser* parser, SourceSite site)
    : ParseException(parser, unexpectedEofMessage(parser), site) {}

std::string describePosition(const Token& token, const Lexer* lexer) {
    std::string column;
    // As an unsigned value a negative line becomes huge, so it fails this test and the column is
    // left out.
    if (lexer && static_cast<std::size_t>(token.line()) < lexer->lineIndicies.size()) {
        column = formatText(":%s", std::int64_t{token.srcIndexStart()} - lexer->lineIndicies[token.line()] + 1);
    }
    return formatText("%s(%s%s)", token.file(), token.line() + 1, column);
}

}  // namespace korrin
