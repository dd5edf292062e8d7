// Line starts are found in a pass of their own, so that the loop over the characters only follows the DFA. A line
// break has been read exactly when a scan reaches `nextLineStart_`.
#include "korrin/lexer.hpp"

#include <algorithm>
#include <bit>
#include <limits>
#include <tuple>
#include <utility>

#include "korrin/lang.hpp"
#include "korrin/scanner.hpp"
#include "quillmoor/util/deferassert.hpp"
#include "quillmoor/util/platform/memory.hpp"

namespace korrin {
namespace {

constexpr std::size_t maxSourceSize = std::numeric_limits<int>::max();
constexpr std::uint32_t noMoreLines = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t rowLength = 128;

std::vector<std::uint32_t> findLineStarts(std::string_view source) {
    std::vector<std::uint32_t> starts{0};
    quillmoor::reserveToFill(starts, std::ranges::count(source, '\n') + 1);
    std::size_t lf = source.find('\n');
    std::size_t cr = source.find('\r');
    while (lf != cr) {
        if (lf < cr) {
            starts.push_back(static_cast<std::uint32_t>(lf + 1));
            lf = source.find('\n', lf + 1);
        } else {
            if (cr + 1 != lf) starts.push_back(static_cast<std::uint32_t>(cr + 1));
            cr = source.find('\r', cr + 1);
        }
    }
    return starts;
}

/// Comments do not nest.
CommentType commentModeAfter(SymbolType type, CommentType mode) {
    if (type == SymbolType::CommentStart && mode == CommentType::None) return CommentType::Block;
    if (type == SymbolType::CommentLine && mode == CommentType::None) return CommentType::Line;
    if (type == SymbolType::CommentEnd && mode == CommentType::Block) return CommentType::None;
    return mode;
}

[[noreturn]] void rejectMisplacedToken() {
    throw IllegalArgumentException("makeToken must return the token that it constructs in its slot");
}

}  // namespace

TokenList Lexer::process(std::string source, const Language& lang, std::string filename) {
    reset(std::move(source), lang, std::move(filename));
    scanSource(*lang.derived_.scanTable(dfaTable, charSetTable, symbolTable));
    if (const Symbol& eof = lang.eofSymbol(); eof.type == SymbolType::Eof) addToken(checkedId(eof), srcIndex);

    errors_.reset();
    if (errorFound_) throw LexException(this, "");
    return tokens();
}

void Lexer::reset(std::string newSource, const Language& newLang, std::string newFilename) {
    lang = &newLang;
    if (store_) store_->source = std::move(source);
    source = std::move(newSource);
    source.reserve(sizeof source);  // A text that lay inside the string itself would not stay put when handed over.
    filename = std::move(newFilename);
    lineIndicies = {0};
    srcIndex = line = 0;
    store_ = std::make_shared<Store>();
    store_->blocks = quillmoor::Arena(source.size() * sizeof(Token) / 4);  // Room for a token every four bytes.
    store_->filename = filename;
    rows_.clear();
    rowBits_ = std::countr_zero(rowLength);
    tokenCount_ = 0;
    errors_.reset();
    lastToken_ = nullptr;
    commentMode_ = CommentType::None;
    errorFound_ = false;
    if (source.size() > maxSourceSize) {
        throw LexException(this, quillmoor::formatText("Source is too long: %s bytes, but at most %s can be lexed",
                                                       source.size(), maxSourceSize));
    }

    getTables(newLang);
    store_->origin = {.lang = lang, .symbols = symbolTable.data(), .source = source, .file = store_->filename};
    lineIndicies = findLineStarts(source);
    nextLineStart_ = lineIndicies.size() > 1 ? lineIndicies[1] : noMoreLines;
}

void Lexer::scanSource(const ScanTable& table) {
    Scanner scanner(table, source);
    std::size_t commentLineEnd = 0;  // Of the last line comment.
    while (srcIndex < source.size()) {
        if (srcIndex >= scanner.furthest()) addPlainLexemes(table);
        if (commentMode_ == CommentType::Line && srcIndex > commentLineEnd) commentLineEnd = scanCommentText(table);
        if (srcIndex < source.size()) addLexeme(scanner);
    }
}

/// The ordinary path: outside comments, a scan that stops right at the end of its lexeme needs no further care.
/// The first that does not is left to a `Scanner`, which reads it again.
void Lexer::addPlainLexemes(const ScanTable& table) {
    const std::string_view text = source;
    while (commentMode_ == CommentType::None) {
        const ScanTable::Scan scan = table.scan(text, srcIndex);
        if (scan.symbolIndex == ScanTable::none || scan.end != scan.stop || scan.stopSize == 0) return;
        addToken(scan.symbolIndex, scan.end);
    }
}

/// Lexes a line comment as if the source ended with its line, and returns that end. Blanks at the end are left over,
/// since they may belong to one lexeme with the line break.
std::size_t Lexer::scanCommentText(const ScanTable& table) {
    const std::string_view text = std::string_view(source).substr(0, source.find_first_of("\r\n", srcIndex));
    const std::size_t blanksStart = text.find_last_not_of(" \t") + 1;
    for (Scanner scanner(table, text); srcIndex < blanksStart;) addLexeme(scanner);
    return text.size();
}

void Lexer::addLexeme(Scanner& scanner) {
    const Scanner::Scan scan = scanner.scan(srcIndex);
    if (scan.stopSize == 0 && scan.stop < scanner.text().size()) stopAtInvalidUtf(scan.stop);
    endLineCommentIfPassed(scan.stop);

    const bool finished = scan.symbolIndex != ScanTable::none;
    const std::uint32_t end = finished ? scan.end : endOfUnfinishedLexeme(scan.stop, scan.stopSize);
    const std::uint32_t cut = cutAtCommentEnd(scanner, scan.symbolIndex, end);
    if (finished && cut == end) {
        addToken(scan.symbolIndex, end);
    } else {
        addError(cut);
    }
}

/// An unfinished lexeme takes in the character that stopped it, unless that ends the line comment that it is in.
std::uint32_t Lexer::endOfUnfinishedLexeme(std::uint32_t stop, std::uint32_t stopSize) const {
    const bool stoppedByLineEnd = stop > srcIndex && (source[stop] == '\r' || source[stop] == '\n');
    return commentMode_ == CommentType::Line && stoppedByLineEnd ? stop : stop + stopSize;
}

/// Where a block comment's end cuts the lexeme short, or else `end`. Only a finished lexeme that lies on one line can
/// hide a comment end, and only one that it holds whole.
std::uint32_t Lexer::cutAtCommentEnd(Scanner& scanner, int symbolIndex, std::uint32_t end) const {
    const auto isCommentEnd = [&](int symbol) {
        return symbol != ScanTable::none && symbolTable[symbol].type == SymbolType::CommentEnd;
    };
    if (commentMode_ != CommentType::Block || isCommentEnd(symbolIndex)) return end;

    const bool canHide = symbolIndex != ScanTable::none && end < nextLineStart_;
    // Stepping by bytes does no harm: no lexeme starts inside a character.
    for (std::uint32_t index = srcIndex + 1; index < end; ++index) {
        const Scanner::Scan inner = scanner.scan(index);
        if (isCommentEnd(inner.symbolIndex) && (!canHide || inner.end > end)) return index;
    }
    return end;
}

void Lexer::addError(std::uint32_t end) {
    const bool endsLine = end >= nextLineStart_;  // Asked now, since adding the token moves on to the next line.
    addToken(checkedId(lang->errorSymbol()), end);
    if (endsLine && commentMode_ == CommentType::Line) commentMode_ = CommentType::None;
}

/// For a symbol that comes from the language, which a subclass may have made up.
int Lexer::checkedId(const Symbol& symbol) const {
    if (static_cast<std::size_t>(symbol.id) < symbolTable.size()) return symbol.id;
    throw IllegalArgumentException(
        quillmoor::formatText("The id %s of the symbol '%s' is not in the symbol table", symbol.id, symbol.name));
}

/// As a call of its own, this would add a tenth to the time of lexing.
[[gnu::always_inline]] inline void Lexer::addToken(int symbolIndex, std::uint32_t end) {
    const Symbol& symbol = symbolTable[symbolIndex];
    const Lexeme lexeme{static_cast<int>(srcIndex), static_cast<int>(end), static_cast<int>(line),
                        static_cast<std::uint32_t>(symbolIndex), static_cast<std::uint32_t>(commentMode_)};

    if (symbol.type == SymbolType::Error && continuesError(symbol)) [[unlikely]] {
        mergeErrors(*lastToken_, Token(TokenSlot(nullptr), store_->origin, lexeme));
    } else {
        appendToken(lexeme);
    }
    if (symbol.type == SymbolType::Error && commentMode_ == CommentType::None) errorFound_ = true;
    commentMode_ = commentModeAfter(symbol.type, commentMode_);
    advanceTo(end);
}

inline void Lexer::appendToken(Lexeme lexeme) {
    const bool startsRow = tokenCount_ % rowLength == 0;
    if (startsRow) nextSlot_ = static_cast<std::byte*>(store_->blocks.allocate(rowLength * sizeof(Token)));
    lastToken_ = makeToken(TokenSlot(nextSlot_), store_->origin, lexeme);
    if (lastToken_ != static_cast<void*>(nextSlot_)) rejectMisplacedToken();
    if (startsRow) rows_.push_back(lastToken_);
    nextSlot_ += sizeof(Token);
    ++tokenCount_;
}

Token* Lexer::makeToken(TokenSlot slot, TokenOrigin& origin, Lexeme lexeme) {
    return slot.construct<Token>(origin, lexeme);
}

/// Neighbouring errors become one token, but one inside a comment must not hide one outside. A table may have further
/// symbols of the type Error; their tokens stay apart.
bool Lexer::continuesError(const Symbol& symbol) const {
    const Symbol& error = lang->errorSymbol();
    return symbol.id == error.id && lastToken_ && lastToken_->symbol().id == error.id &&
           lastToken_->type() == SymbolType::Error && lastToken_->commentMode() == commentMode_;
}

void Lexer::mergeErrors(Token& tok1, const Token& tok2) const {
    using quillmoor::deferAssert, quillmoor::deferEnsure;
    const auto start1 = [&] { return tok1.srcIndexStart(); };
    const auto end1 = [&] { return tok1.srcIndexEnd(); };
    const int start2 = tok2.srcIndexStart();
    const int end2 = tok2.srcIndexEnd();
    const int errorId = lang->errorSymbol().id;

    deferAssert("tok1.type == SymbolType.Error", [&] { return tok1.type() == SymbolType::Error; });
    deferAssert("tok2.type == SymbolType.Error", [&] { return tok2.type() == SymbolType::Error; });
    deferAssert("tok1.symbol.id == lang.errorSymbol.id", [&] { return tok1.symbol().id == errorId; });
    deferAssert("tok2.symbol.id == lang.errorSymbol.id", [&] { return tok2.symbol().id == errorId; });
    deferEnsure("tok1.srcIndexStart", "_ < tok2.srcIndexStart", start1, [&](int _) { return _ < start2; });
    deferEnsure("tok1.srcIndexEnd", "_ < tok2.srcIndexEnd", end1, [&](int _) { return _ < end2; });
    deferEnsure("tok1.srcIndexEnd", "_ == tok2.srcIndexStart", end1, [&](int _) { return _ == start2; });
    quillmoor::flushAsserts();

    tok1.lexeme_.end = end2;
}

/// A line break that has been read ends a line comment, even when the lexeme then turns out to be shorter.
void Lexer::endLineCommentIfPassed(std::uint32_t index) {
    if (commentMode_ == CommentType::Line && index >= nextLineStart_) commentMode_ = CommentType::None;
}

void Lexer::advanceTo(std::uint32_t index) {
    srcIndex = index;
    while (index >= nextLineStart_) {
        ++line;
        nextLineStart_ = line + 1 < lineIndicies.size() ? lineIndicies[line + 1] : noMoreLines;
    }
}

void Lexer::stopAtInvalidUtf(std::uint32_t index) {
    advanceTo(index);
    lineIndicies.resize(line + 1);
    throw InvalidUtfSequence(this);
}

TokenList Lexer::tokens() const { return {rows_, rowBits_, tokenCount_}; }

TokenList Lexer::tokens(std::vector<const Token*> list) {
    rows_ = std::move(list);
    rowBits_ = 0;
    tokenCount_ = rows_.size();
    return tokens();
}

const std::vector<LexError>& Lexer::errors() const {
    if (errors_) return *errors_;
    std::vector<LexError> found;
    for (const Token* token : tokens()) {
        if (token->type() != SymbolType::Error || token->commentMode() != CommentType::None) continue;
        const int pos = token->srcIndexStart() - static_cast<int>(lineIndicies.at(token->line()));
        found.push_back({std::string(token->file()), token->line(), pos, token->toStringFull()});
    }
    return errors_.emplace(std::move(found));
}

std::uint32_t Lexer::lineAtIndex(std::uint32_t index) const {
    const auto linesBegun = std::ranges::upper_bound(lineIndicies, index) - lineIndicies.begin();
    return linesBegun == 0 ? 0 : static_cast<std::uint32_t>(linesBegun - 1);
}

std::shared_ptr<const Lexer> Lexer::share() const {
    const std::tuple owners(lang ? lang->weak_from_this().lock() : nullptr, weak_from_this().lock());
    return {std::make_shared<decltype(owners)>(owners), this};
}

void Lexer::getTables(const Language& lang) {
    dfaTable = lang.dfaTable;
    symbolTable = lang.symbolTable;
    charSetTable = lang.charSetTable;
}

}  // namespace korrin
