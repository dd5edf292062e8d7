// The one node type of both the token list and the parse tree.
//
// A lexer owns the tokens that it makes and a parser its nonterminals; they are handed out as pointers to const that
// are good for as long as their owner lives. Parsing is bound by memory, so a token is 32 bytes: it holds offsets or
// leaves, and reaches everything else through a `TokenOrigin` that it shares with others.
//
// No operation recurses, so a tree may be of any depth, and every position query takes constant time.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrin/base.hpp"
#include "quillmoor/treeout.hpp"

namespace korrin {

class Language;
class Token;

using TokenSpan = std::span<const Token* const>;

enum class TokenToStringMode : std::int32_t {
    Compact,            ///< The terminals' texts with nothing between them.
    CompactWithSpaces,  ///< One space between any two children, even empty ones.
    Smart,              ///< A space only where two words would otherwise run together.
    Full,               ///< Like Compact, but whitespace, comment and error tokens show their text too.
};

/// The kind of comment that the lexer was in when it made a token.
enum class CommentType : std::int32_t { None, Line, Block };

/// What all the tokens of one source have in common, or all the nonterminals of one rule.
struct TokenOrigin {
    const Language* lang = nullptr;
    const Symbol* symbols = nullptr;  ///< A source's symbol table, or a rule's head.
    std::string_view source{};
    std::string_view file{};
    int ruleId = -1;
    std::uint32_t childCount = 0;
    bool isNonTerminal = false;
    bool isPrivate = false;  ///< Belongs to a single token that a caller made.
};

/// What a lexed token holds for itself.
struct Lexeme {
    int start;
    int end;
    int line;
    std::uint32_t symbolIndex : 30;
    std::uint32_t commentMode : 2;
};

/// Room in a lexer's or a parser's blocks. Only those two can make one, so only they can construct tokens that lean
/// on a shared origin.
class TokenSlot {
public:
    /// Constructs a token of class `T` here, from a `Lexeme` or from its children.
    template <class T>
    Token* construct(const TokenOrigin& origin, auto lexemeOrChildren) const;

private:
    friend class Lexer;
    friend class Parser;
    explicit TokenSlot(void* address) : address_(address) {}

    void* address_;
};

class Token {
public:
    /// Tokens that a caller makes own their texts and their list of children, and borrow the language and the
    /// children themselves. Both raise `IllegalArgumentException` when the symbol is of the other kind.
    Token(Symbol symbol, const Language& lang, std::string content, std::string file, int line, int srcIndexStart,
          int srcIndexEnd, CommentType commentMode = CommentType::None, std::string debugInfo = {});
    Token(Symbol symbol, std::vector<const Token*> sub, const Language& lang, int ruleId);

    /// For `TokenSlot::construct`. These check the symbol in the same way.
    Token(TokenSlot, const TokenOrigin& origin, Lexeme lexeme) : origin_(&origin), lexeme_(lexeme) {
        requireLexedType(origin.symbols[lexeme.symbolIndex].type);
    }
    Token(TokenSlot, const TokenOrigin& origin, TokenSpan sub) : origin_(&origin), leaves_(leavesOf(sub)) {
        requireNonTerminal(origin.symbols->type);
        auto* stored = reinterpret_cast<const Token**>(this + 1);
        for (const Token* child : sub) *stored++ = child;
    }

    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
    virtual ~Token();

    const Symbol& symbol() const { return origin_->symbols[origin_->isNonTerminal ? 0 : lexeme_.symbolIndex]; }
    SymbolType type() const { return symbol().type; }
    /// The exact source text; empty for a nonterminal.
    std::string_view content() const;
    /// The children in rule order; empty unless this is a nonterminal.
    TokenSpan subX() const;

    /// The rule that made a nonterminal; -1 for any other token.
    virtual int ruleId() const { return origin_->ruleId; }
    virtual std::string debugInfo() const;
    virtual CommentType commentMode() const;
    virtual const Language& lang() const { return *origin_->lang; }

    /// Setters for a token that the caller made. Each returns its argument.
    int ruleId(int value);
    std::string debugInfo(std::string value);
    CommentType commentMode(CommentType value);
    const Language& lang(const Language& value);

    /// The first and last lexed tokens in the subtree. A nonterminal with none is its own leaf, and has no file and
    /// a line and indexes of 0.
    virtual const Token* firstLeaf() const { return firstLexed() ? firstLexed() : this; }
    virtual const Token* lastLeaf() const { return lastLexed() ? lastLexed() : this; }

    virtual std::string_view file() const { return firstLeaf()->origin_->file; }
    /// The line of the first byte, counted from 0.
    virtual int line() const { return firstLexed() ? firstLexed()->lexeme_.line : 0; }
    /// Byte indexes into the UTF-8 source; the end is exclusive.
    virtual int srcIndexStart() const { return firstLexed() ? firstLexed()->lexeme_.start : 0; }
    virtual int srcIndexEnd() const { return lastLexed() ? lastLexed()->lexeme_.end : 0; }
    virtual int srcLength() const { return srcIndexEnd() - srcIndexStart(); }

    /// "NonTerminal", "<Expr>" and "NonTerminal.<Expr>".
    virtual std::string typeName() const { return symbolTypeToString(type()); }
    virtual const std::string& name() const { return symbol().name; }
    virtual std::string fullName() const { return typeName() + '.' + name(); }

    /// Whether this is the terminal of that name, or a nonterminal made by the rule `parentSymbol ::= subSymbols`.
    /// Raises `Exception` for a name that is unknown or ambiguous, and for a rule that does not exist.
    virtual bool matches(std::string_view parentSymbol, std::span<const std::string_view> subSymbols) const;
    template <std::convertible_to<std::string_view>... Names>
    bool matches(std::string_view parentSymbol, const Names&... subSymbols) const {
        return matches(parentSymbol, std::array<std::string_view, sizeof...(Names)>{subSymbols...});
    }

    /// The text of the subtree. Raises `InternalException` for a mode or a symbol type that is no member.
    virtual std::string toString(TokenToStringMode mode = TokenToStringMode::Smart) const;
    virtual std::string toStringCompact() const;
    virtual std::string toStringCompactWithSpaces() const;
    virtual std::string toStringSmart() const;
    virtual std::string toStringFull() const;

    /// The subtree as an independent output tree with positions and symbols. `index` is this token's position among
    /// its siblings.
    virtual std::shared_ptr<quillmoor::TreeNode> toTreeNode(std::size_t index = 0) const;
    /// The subtree as an output tree in which each node is named by its full text.
    virtual std::shared_ptr<quillmoor::TreeNode> toPsuedoTreeNode() const;

private:
    friend class Lexer;  // It lengthens an error token in place.

    struct PrivateOrigin;
    struct Leaves {
        const Token* first;  // Both are null when the subtree holds no lexed token.
        const Token* last;
    };

    const Token* firstLexed() const { return origin_->isNonTerminal ? leaves_.first : this; }
    const Token* lastLexed() const { return origin_->isNonTerminal ? leaves_.last : this; }

    static Leaves leavesOf(TokenSpan sub) {
        Leaves leaves{};
        for (auto child = sub.begin(); child != sub.end() && !leaves.first; ++child) {
            leaves.first = (*child)->firstLexed();
        }
        for (auto child = sub.rbegin(); child != sub.rend() && !leaves.last; ++child) {
            leaves.last = (*child)->lastLexed();
        }
        return leaves;
    }

    static void requireLexedType(SymbolType type) {
        if (type == SymbolType::NonTerminal) rejectConstructorFor(type);
    }
    static void requireNonTerminal(SymbolType type) {
        if (type != SymbolType::NonTerminal) rejectConstructorFor(type);
    }
    [[noreturn]] static void rejectConstructorFor(SymbolType type);

    /// Null for a token in a lexer's or a parser's blocks.
    const PrivateOrigin* privateOrigin() const;
    PrivateOrigin& originToChange();

    const TokenOrigin* origin_;
    union {
        Lexeme lexeme_;
        Leaves leaves_;  // When the origin says `isNonTerminal`.
    };
};

template <class T>
Token* TokenSlot::construct(const TokenOrigin& origin, auto lexemeOrChildren) const {
    static_assert(sizeof(T) == sizeof(Token), "children are stored right behind a token, so it cannot grow");
    return new (address_) T(*this, origin, lexemeOrChildren);
}

}  // namespace korrin
