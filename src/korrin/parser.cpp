/*
 * Drives an LALR table over a token list and builds the parse tree from the leaves up. `process`
 * first takes note of owners and tables, then `run` looks up one action at a time for the current
 * state and the pending token. A shift pushes that token; a reduction replaces the top tokens with
 * one node and follows a Goto. The two stacks grow and shrink together: `stateStack[i]` is the
 * state from before `tokenStack[i]` was pushed, and the current one is kept in `state`. Accept
 * must leave a single token, the root.
 */
#include "korrin/parser.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

#include "korrin/lang.hpp"
#include "korrin/loopdetector.hpp"
#include "korrin/parsetable.hpp"
#include "quillmoor/util/platform/format.hpp"
#include "quillmoor/util/platform/memory.hpp"

namespace korrin {
namespace {

using quillmoor::formatText;

constexpr std::size_t initialCapacity = 1024;

// A line comment is closed by the first token that holds a line break, even among other
// characters, or by the end of the input.
bool endsLineComment(const Token& token) {
    return token.type() == SymbolType::Eof || token.content().find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

const Token* Parser::process(TokenList tokens, const Language& lang, std::string filename, const Lexer* lexer) {
    attach(lang, lexer);
    reset(std::move(filename));
    // Room for as many reductions as tokens, of which about half is usually needed. The rest takes no real memory.
    blocks_ = quillmoor::Arena(tokens.size() * (sizeof(Token) + 2 * sizeof(Token*)));
    rulesUsed.reserve(std::max(initialCapacity, tokens.size()));
    quillmoor::prepareToFill(rulesUsed.data(), tokens.size() / 2 * sizeof(int));
    run(tokens);
    return parseTreeX = acceptedRoot();
}

/// Takes note of all that the tree will need, for `share` to keep alive.
void Parser::attach(const Language& newLang, const Lexer* newLexer) {
    lang = &newLang;
    lexer = newLexer;
    lexerOwner_ = lexer ? lexer->weak_from_this().lock() : nullptr;
    leavesOwner_ = lexer ? lexer->store_ : nullptr;
    lexerLanguage_.reset();
    // The member stays empty for a language that no shared pointer owns. `share` can thus tell
    // such a language from one that was owned and has since died.
    if (lexer && lexer->lang && !lexer->lang->weak_from_this().expired()) {
        lexerLanguage_ = lexer->lang->weak_from_this();
    }
}

void Parser::reset(std::string newFilename) {
    filename = std::move(newFilename);
    parseTreeX = currTok = nullptr;
    tokIndex = 0;
    state = lang->initialLALRState;
    tokenStack = quillmoor::Stack<const Token*>(initialCapacity);
    stateStack = quillmoor::Stack<int>(initialCapacity);
    rulesUsed.clear();

    getTables(*lang);
    // Built from the three tables that `getTables` has just set, so the order matters.
    table_ = lang->derived_.parseTable(lalrTable, ruleTable, symbolTable);
}

void Parser::run(TokenList tokens) {
    LoopDetector loops;
    for (const Token* pending = &getPendingToken(tokens);;) {
        const LALRAction* action = lookupAction(*pending);
        if (!action) throw UnexpectedTokenException(this);

        switch (action->type) {
        case LALRAction::Type::Shift:
            shift(*pending, action->target);
            loops.noteShift();
            pending = &getPendingToken(tokens);
            break;
        case LALRAction::Type::Reduce: reduce(action->target, loops); break;
        case LALRAction::Type::Accept:
            // `tokIndex` still points at the pending token: of 5 tokens, the last is pending at
            // index 4, and 4 + 1 >= 5 ends the parse.
            if (tokIndex + 1 >= std::ssize(tokens)) return;
            throw InternalException(
                this, formatText("Extra tokens exist beyond end of parsing. Current token: #%s of %s", tokIndex,
                                 tokens.size()));
        case LALRAction::Type::Goto: throw InternalException(this, "Unexpected Goto");
        default:
            throw InternalException(
                this, formatText("Unknown action type (#%s) found when parsing. LALR state #%s", action->type, state));
        }

        if (tokenStack.length() != stateStack.length()) {
            throw InternalException(this, formatText("tokenStack[%s] and stateStack[%s] sizes out of sync.",
                                                     tokenStack.length(), stateStack.length()));
        }
    }
}

/// Leaves `tokIndex` at the next token that the grammar must see.
inline const Token& Parser::getPendingToken(TokenList tokens) {
    for (;;) {
        const Token* token = &takeToken(tokens);
        if (token->type() == SymbolType::CommentLine || token->type() == SymbolType::CommentStart) {
            token = &skipComment(tokens, token->type() == SymbolType::CommentLine);
        }
        // The token that closes a comment is tested here too: a line break that is a terminal, or
        // the end of the input, still reaches the grammar, while a block comment's end is passed
        // over like whitespace.
        if (token->type() == SymbolType::Terminal || token->type() == SymbolType::Eof) {
            // Undoes the step of `takeToken`, since only `shift` uses the token up. Reading token
            // 3 makes the index 4, this makes it 3 again, and the shift 4.
            --tokIndex;
            return *token;
        }
    }
}

inline const Token& Parser::takeToken(TokenList tokens) {
    if (tokIndex >= std::ssize(tokens)) throw UnexpectedEofException(this);
    return *(currTok = tokens[tokIndex++]);
}

/// Returns the token that closes the comment. For a line comment that may be a terminal of the grammar.
const Token& Parser::skipComment(TokenList tokens, bool lineComment) {
    for (;;) {
        const Token& token = takeToken(tokens);
        // The end of the input does not close a block comment, so for an unclosed one `takeToken`
        // runs out of tokens and throws.
        if (lineComment ? endsLineComment(token) : token.type() == SymbolType::CommentEnd) return token;
    }
}

inline const LALRAction* Parser::lookupAction(const Token& token) const {
    return table_->find(state, token.symbol().id);
}

inline void Parser::shift(const Token& token, int target) {
    tokenStack.push(&token);
    stateStack.push(std::exchange(state, target));
    ++tokIndex;
}

inline void Parser::reduce(int ruleId, LoopDetector& loops) {
    const Rule& rule = ruleTable[ruleId];
    const std::size_t count = rule.subSymbolIndicies.size();
    // Without this check the unsigned subtraction for `depth` could wrap around.
    if (tokenStack.length() < count) {
        throw InternalException(
            this, formatText("Tried to reduce more tokens than exist on the stack. Have %s, need %s, rule #%s",
                             tokenStack.length(), count, ruleId));
    }
    rulesUsed.push_back(ruleId);

    const std::size_t depth = tokenStack.length() - count;
    TokenSpan sub;
    // With 5 tokens on the stack and a rule of 2, `depth` is 3: the children are tokens 3 and 4,
    // and the state returns to `stateStack[3]`, from before the first of them. An empty rule takes
    // no children and keeps the state.
    if (count > 0) {
        sub = tokenStack.opSlice(depth, depth + count);  // Popping leaves them in place until the next push.
        state = stateStack[depth];
        tokenStack.pop(count);
        stateStack.pop(count);
    }
    // Room for the node and its child pointers. `sub` lies in the stack, where the push below
    // overwrites its first entry, so the children are later read from the node alone.
    const TokenSlot slot(blocks_.allocate(sizeof(Token) + sub.size_bytes()));
    const Token* reduced = makeToken(slot, table_->originOf(ruleId), sub);
    tokenStack.push(reduced);
    stateStack.push(state);
    checkAgainstRule(*reduced, rule);

    const LALRAction* action = lookupAction(*reduced);
    if (!action) throw ParseException(this, "Couldn't find appropriate goto after reduction.");
    if (action->type != LALRAction::Type::Goto) {
        throw InternalException(this,
                                formatText("After reduction, found action type #%s instead of goto.", action->type));
    }
    if (loops.noteGoto(action, depth)) {
        throw InternalException(this, formatText("Reducing for ever without shifting. LALR state #%s", state));
    }
    state = action->target;
}

const Token* Parser::makeToken(TokenSlot slot, const TokenOrigin& rule, TokenSpan sub) {
    return slot.construct<Token>(rule, sub);
}

inline void Parser::checkAgainstRule(const Token& reduced, const Rule& rule) const {
    const TokenSpan sub = reduced.subX();
    const std::vector<int>& body = rule.subSymbolIndicies;
    if (sub.size() != body.size()) {
        throw InternalException(
            this, formatText("Reduced an incorrent number of tokens. Expected %s, Actual %s", body.size(), sub.size()));
    }
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (sub[i]->symbol().id == body[i]) continue;
        throw InternalException(this, formatText(R"(Reduced token #%s does not match rule. Expected "%s", Actual "%s")",
                                                 i, symbolTable[body[i]].name, sub[i]->name()));
    }
}

const Token* Parser::acceptedRoot() const {
    // The pending token is not shifted on Accept, so only the root may be left.
    if (tokenStack.length() != 1) {
        throw InternalException(
            formatText("At end of parsing, length of token stack is %s, expected 1.", tokenStack.length()));
    }
    const Token* root = tokenStack[0];
    if (!root) throw InternalException("At end of parsing, parse tree root is null");
    if (root->symbol().id != lang->startSymbolIndex) {
        throw InternalException(formatText("At end of parsing, parse tree root is wrong symbol: '%s', expected '%s'",
                                           symbolTable[root->symbol().id], symbolTable[lang->startSymbolIndex]));
    }
    return root;
}

std::shared_ptr<const Parser> Parser::share() const {
    // The leaves may refer to the lexer's language, so no pointer is given once that language has
    // died.
    if (lexerLanguage_ && lexerLanguage_->expired()) return nullptr;
    const std::tuple owners(lang ? lang->weak_from_this().lock() : nullptr, weak_from_this().lock(),
                            lexerLanguage_ ? lexerLanguage_->lock() : nullptr);
    // The result shares ownership of the tuple but points to this parser. An owner that no shared
    // pointer holds is null in the tuple and is merely borrowed.
    return {std::make_shared<decltype(owners)>(owners), this};
}

void Parser::getTables(const Language& lang) {
    lalrTable = lang.lalrTable;
    ruleTable = lang.ruleTable;
    symbolTable = lang.symbolTable;
}

void Parser::displayStack() const {
    for (const Token* token : tokenStack) {
        quillmoor::printLine(formatText("    %s(%s): %-25s '%s'", token->file(), token->line() + 1,
                                        ':' + token->fullName(), token->toStringFull()));
    }
}

}  // namespace korrin
