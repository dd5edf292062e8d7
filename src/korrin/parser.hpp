// Builds a parse tree from a list of tokens with a language's LALR(1) table.
//
// A parser owns the nonterminals of its tree and borrows its language. The leaves are the very tokens that it was
// given: it keeps their lexer alive when it is told of one that a shared pointer owns, and otherwise borrows them.
// Using that lexer again does not touch the tree, though the lexer's own `source` and lines are then the new ones.
// It skips whitespace, errors and comments itself, so it takes a lexer's list as it is.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "korrin/base.hpp"
#include "korrin/lexer.hpp"
#include "korrin/token.hpp"
#include "quillmoor/util/arena.hpp"
#include "quillmoor/util/container.hpp"

namespace korrin {

class LoopDetector;
class ParseTable;

class Parser : public std::enable_shared_from_this<Parser> {
public:
    // These are for reading. After a failure they show how things stood at that moment.
    const Token* parseTreeX = nullptr;  ///< The root; null until a parse succeeds.
    std::vector<int> rulesUsed;         ///< The rule of each reduction, in order.
    const Language* lang = nullptr;
    const Lexer* lexer = nullptr;  ///< May be null; messages then have no column.
    std::string filename;

    quillmoor::Stack<const Token*> tokenStack;
    quillmoor::Stack<int> stateStack;  ///< For each token on the stack, the state in which it was pushed.
    const Token* currTok = nullptr;    ///< The last token examined.
    int tokIndex = 0;                  ///< The next token to examine.
    int state = 0;

    std::span<const LALRState> lalrTable;
    std::span<const Rule> ruleTable;
    std::span<const Symbol> symbolTable;

    Parser() = default;
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    virtual ~Parser() = default;

    /// Parses `tokens` and returns the root. Frees the tree of an earlier call.
    ///
    /// Raises `UnexpectedTokenException` or `UnexpectedEofException` at the first syntax error. Tables that
    /// contradict themselves raise another `ParseException`, or `IllegalArgumentException` for a rule whose head is
    /// no nonterminal.
    virtual const Token* process(TokenList tokens, const Language& lang, std::string filename = {},
                                 const Lexer* lexer = nullptr);

    /// Like `Lexer::share`. The lexer may be of another language, which this then keeps too; it is null once that
    /// language is gone.
    std::shared_ptr<const Parser> share() const;

    /// Points the three tables at the language's. A subclass may supply others, which must outlive the tree.
    virtual void getTables(const Language& lang);

    /// Prints the token stack, bottom first, for debugging.
    void displayStack() const;

protected:
    /// Constructs the nonterminal for a reduction. A subclass may choose its class.
    virtual const Token* makeToken(TokenSlot slot, const TokenOrigin& rule, TokenSpan sub);

private:
    friend class Language;  // It attaches a parser, in case a subclass's `process` does not.

    void attach(const Language& newLang, const Lexer* newLexer);
    void reset(std::string newFilename);
    void run(TokenList tokens);
    const Token& getPendingToken(TokenList tokens);
    const Token& takeToken(TokenList tokens);
    const Token& skipComment(TokenList tokens, bool lineComment);
    const LALRAction* lookupAction(const Token& token) const;
    void shift(const Token& token, int target);
    void reduce(int ruleId, LoopDetector& loops);
    void checkAgainstRule(const Token& reduced, const Rule& rule) const;
    const Token* acceptedRoot() const;

    std::shared_ptr<const ParseTable> table_;
    std::shared_ptr<const Lexer> lexerOwner_;
    std::shared_ptr<const void> leavesOwner_;
    std::optional<std::weak_ptr<const Language>> lexerLanguage_;  // Unless it is only borrowed.
    quillmoor::Arena blocks_;
};

}  // namespace korrin
