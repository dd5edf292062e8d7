/*
 * Implements tokens in two storage forms behind one interface. A token in a lexer's or a parser's
 * blocks reads its data through a shared origin, while one that a caller makes owns a
 * `PrivateOrigin`; the accessors ask `privateOrigin` first to tell them apart. Text forms and
 * output trees are built on top of these accessors with an iterative depth-first walk, text on the
 * way down and tree nodes on the way up.
 */
#include "korrin/token.hpp"

#include <utility>

#include "korrin/lang.hpp"
#include "quillmoor/util/text.hpp"
#include "quillmoor/util/walk.hpp"

namespace korrin {
namespace {

using quillmoor::formatText;
using quillmoor::TreeNode;

/// What a token itself, without its children, adds to a text form other than Full.
std::string_view terminalText(const Token& token) {
    // The range test relies on `NonTerminal` and `Error` being the lowest and highest members of
    // the enum.
    if (token.type() < SymbolType::NonTerminal || token.type() > SymbolType::Error) {
        throw InternalException(formatText("Unknown SymbolType: #%s", token.type()));
    }
    // Whitespace, comments and errors count as empty here, which is what sets these forms apart
    // from Full.
    return token.type() == SymbolType::Terminal ? token.content() : "";
}

bool isWordCharacter(char c) { return quillmoor::isAsciiAlphaNumeric(c) || c == '_'; }

/// Calls `append(text, token, index among its siblings)` for each token of the tree, parents first.
std::string buildText(const Token& root, const auto& append) {
    std::string text;
    quillmoor::walkDepthFirst(&root, [&](const Token* token, std::size_t index) {
        append(text, *token, index);
        return token->subX();
    });
    return text;
}

/// Calls `makeNode(token, index among its siblings, the nodes of its children)` for each token, children first.
std::shared_ptr<TreeNode> buildTree(const Token& root, std::size_t rootIndex, const auto& makeNode) {
    // Each entry collects the finished nodes of one open token's children. The extra one at the
    // bottom receives the root's node, so `leave` needs no special case for it.
    std::vector<TreeNode::Nodes> levels(1);
    const auto enter = [&](const Token* token, std::size_t) {
        levels.emplace_back();
        return token->subX();
    };
    const auto leave = [&](const Token* token) {
        const TreeNode::Nodes children = std::move(levels.back());
        levels.pop_back();
        // The nodes already in the parent's entry are the earlier siblings, so their number is
        // this token's index: the third child finds two and gets 2. The root has no siblings here
        // and takes the index that the caller gave.
        levels.back().push_back(makeNode(*token, token == &root ? rootIndex : levels.back().size(), children));
    };
    quillmoor::walkDepthFirst(&root, enter, leave);
    return std::static_pointer_cast<TreeNode>(levels.front().front());
}

}  // namespace

/// Everything that a token made by a caller cannot share.
struct Token::PrivateOrigin : TokenOrigin {
    Symbol symbol;
    std::string content;
    std::string filename;
    std::string debugInfo;
    CommentType commentMode = CommentType::None;
    std::vector<const Token*> sub;

    PrivateOrigin(Symbol ownSymbol, const Language& language) : symbol(std::move(ownSymbol)) {
        lang = &language;
        // Points at the origin's own copy, which makes a table of one symbol. `Token::symbol` must
        // therefore look up index 0, and the constructor for lexed tokens sets just that in its
        // lexeme.
        symbols = &symbol;
        isNonTerminal = symbol.type == SymbolType::NonTerminal;
        isPrivate = true;
    }
};

Token::Token(Symbol symbol, const Language& lang, std::string content, std::string file, int line, int srcIndexStart,
             int srcIndexEnd, CommentType commentMode, std::string debugInfo)
    : lexeme_{srcIndexStart, srcIndexEnd, line, 0, 0} {
    // Checked before the allocation, because the destructor does not run for a constructor that
    // throws and the origin would leak.
    requireLexedType(symbol.type);
    auto* origin = new PrivateOrigin(std::move(symbol), lang);
    origin->content = std::move(content);
    // The text moves into `filename` first, and `file` then views that member, so the view lasts
    // as long as the origin.
    origin->file = origin->filename = std::move(file);
    origin->debugInfo = std::move(debugInfo);
    origin->commentMode = commentMode;
    origin_ = origin;
}

// The leaves are taken from `sub` before the body moves it away. Each child already knows its own
// first and last leaf, so only the direct children are looked at, and none may be null.
Token::Token(Symbol symbol, std::vector<const Token*> sub, const Language& lang, int ruleId) : leaves_(leavesOf(sub)) {
    requireNonTerminal(symbol.type);
    auto* origin = new PrivateOrigin(std::move(symbol), lang);
    origin->sub = std::move(sub);
    origin->ruleId = ruleId;
    origin_ = origin;
}

// For a token with a shared origin this deletes null, which does nothing and leaves the origin to
// the others that use it.
Token::~Token() { delete privateOrigin(); }

void Token::rejectConstructorFor(SymbolType type) {
    throw IllegalArgumentException(type == SymbolType::NonTerminal
                                       ? "Called wrong constructor for NonTerminal"
                                       : "Called wrong constructor for token that isn't a NonTerminal");
}

const Token::PrivateOrigin* Token::privateOrigin() const {
    return origin_->isPrivate ? static_cast<const PrivateOrigin*>(origin_) : nullptr;
}

Token::PrivateOrigin& Token::originToChange() {
    if (!privateOrigin()) throw IllegalArgumentException("A token of a lexer or a parser cannot be changed");
    // Casting const away is allowed because the constructors create every private origin as a
    // non-const object.
    return const_cast<PrivateOrigin&>(*privateOrigin());
}

std::string_view Token::content() const {
    if (const PrivateOrigin* own = privateOrigin()) return own->content;
    // A view into the lexer's source rather than a copy, so it is good only as long as that text
    // is.
    return origin_->isNonTerminal ? "" : origin_->source.substr(lexeme_.start, lexeme_.end - lexeme_.start);
}

TokenSpan Token::subX() const {
    if (const PrivateOrigin* own = privateOrigin()) return own->sub;
    // The children's pointers lie in memory directly behind the token, where its constructor
    // stored them. Their number comes from the rule, so the list that was passed in must have had
    // exactly that length.
    return {reinterpret_cast<const Token* const*>(this + 1), origin_->childCount};
}

std::string Token::debugInfo() const {
    if (const PrivateOrigin* own = privateOrigin()) return own->debugInfo;
    return origin_->isNonTerminal ? "" : formatText("commentMode: %s", commentMode());
}

CommentType Token::commentMode() const {
    if (const PrivateOrigin* own = privateOrigin()) return own->commentMode;
    return origin_->isNonTerminal ? CommentType::None : static_cast<CommentType>(lexeme_.commentMode);
}

int Token::ruleId(int value) { return originToChange().ruleId = value; }
std::string Token::debugInfo(std::string value) { return originToChange().debugInfo = std::move(value); }
CommentType Token::commentMode(CommentType value) { return originToChange().commentMode = value; }
const Language& Token::lang(const Language& value) { return *(originToChange().lang = &value); }

bool Token::matches(std::string_view parentSymbol, std::span<const std::string_view> subSymbols) const {
    // Ambiguity is ruled out first, so that the first symbol found below can stand for the name.
    if (lang().isSymbolNameAmbiguous(parentSymbol)) {
        throw quillmoor::Exception(
            formatText("Symbol '%s' is ambiguous, it could be any of the following types: %s\n"
                       "matches() doesn't yet support disambiguation of symbol names at runtime.",
                       parentSymbol, lang().symbolTypesStrByName(parentSymbol)));
    }
    const std::span<const Symbol> parents = lang().lookupSymbol(parentSymbol);
    if (!lang().isSymbolNameValid(parentSymbol) || parents.empty()) {
        throw quillmoor::Exception(formatText("'%s' is not a valid symbol name", parentSymbol));
    }

    const bool parentIsNonTerminal = parents.front().type == SymbolType::NonTerminal;
    // A token of the other kind is no match, and this returns before the rule is looked up. A rule
    // that does not exist therefore goes unnoticed for a lexed token.
    if (parentIsNonTerminal != origin_->isNonTerminal) return false;
    if (parentIsNonTerminal) return ruleId() == lang().ruleIdOf(parentSymbol, subSymbols);
    // A lexed token has no children, so naming any makes the match fail.
    return parentSymbol == symbol().name && subSymbols.empty();
}

std::string Token::toString(TokenToStringMode mode) const {
    switch (mode) {
    case TokenToStringMode::Compact: return toStringCompact();
    case TokenToStringMode::CompactWithSpaces: return toStringCompactWithSpaces();
    case TokenToStringMode::Smart: return toStringSmart();
    case TokenToStringMode::Full: return toStringFull();
    }
    throw InternalException(formatText("Unknown TokenToStringMode: #%s", mode));
}

std::string Token::toStringCompact() const {
    return buildText(*this, [](std::string& text, const Token& token, std::size_t) { text += terminalText(token); });
}

std::string Token::toStringCompactWithSpaces() const {
    return buildText(*this, [](std::string& text, const Token& token, std::size_t index) {
        // The space depends on the position alone, not on the text. Children "a", an empty
        // nonterminal and "b" give "a", two spaces and "b".
        if (index > 0) text += ' ';
        text += terminalText(token);
    });
}

std::string Token::toStringSmart() const {
    return buildText(*this, [](std::string& text, const Token& token, std::size_t) {
        const std::string_view next = terminalText(token);
        // "let" before "x" gives "let x", but "x" before "=" gives "x=". Empty pieces leave the
        // text as it is, so the comparison is with the last character really written, and the
        // emptiness tests guard `back()` and `next[0]`.
        if (!text.empty() && !next.empty() && isWordCharacter(text.back()) && isWordCharacter(next[0])) text += ' ';
        text += next;
    });
}

std::string Token::toStringFull() const {
    // Uses `content` directly, so unlike the other forms this one does not check the symbol's
    // type.
    return buildText(*this, [](std::string& text, const Token& token, std::size_t) { text += token.content(); });
}

std::shared_ptr<TreeNode> Token::toTreeNode(std::size_t index) const {
    return buildTree(*this, index, [](const Token& token, std::size_t position, const TreeNode::Nodes& children) {
        auto node = std::make_shared<TreeNode>(formatText("%s: %s", position, token.name()), children);
        // Positions are byte based, and the line becomes 1-based here although `line` counts from
        // 0.
        node->addAttribute("srcIndexStart", token.srcIndexStart())
            .addAttribute("srcLength", token.srcLength())
            .addAttribute("line", token.line() + 1)
            .addAttribute("type", token.typeName())
            .addAttribute("symbol", token.name());
        if (const std::string debug = token.debugInfo(); !debug.empty()) node->addAttribute("debugInfo", debug);
        return node;
    });
}

std::shared_ptr<TreeNode> Token::toPsuedoTreeNode() const {
    return buildTree(*this, 0, [](const Token& token, std::size_t, const TreeNode::Nodes& children) {
        // Joining the children's names gives the full text without walking the subtree again.
        auto node = std::make_shared<TreeNode>(std::string(token.content()), children);
        // The children's names are complete by now because nodes are made children first. Each
        // level holds its own copy of the text, so memory grows with the depth of the tree as well
        // as with its text.
        for (const auto& child : children) node->name += static_cast<const TreeNode&>(*child).name;
        node->addAttribute("symbol", token.fullName());
        return node;
    });
}

}  // namespace korrin
