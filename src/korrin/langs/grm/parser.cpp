/*
 * Makes each nonterminal in the class of its rule, with the rule id as index into a constructor
 * table, and offers the finished tree under its own type.
 */
#include "korrin/langs/grm/parser.hpp"

#include "korrin/langs/grm/lang.hpp"

namespace korrin {
namespace {

template <int... id>
constexpr auto constructorsFor(std::integer_sequence<int, id...>) {
    return std::array{&TokenSlot::construct<grm::RuleToken<id>, TokenSpan>...};
}

constexpr auto constructors = constructorsFor(std::make_integer_sequence<int, grm::ruleRows.size()>());

}  // namespace

const Token* Parser_grm::process(TokenList tokens, const Language& lang, std::string filename, const Lexer* lexer) {
    // Cleared first, so that a throwing parse does not leave the previous tree here.
    parseTree = nullptr;
    parseTree = dynamic_cast<decltype(parseTree)>(Parser::process(tokens, lang, std::move(filename), lexer));
    return parseTreeX;
}

const Token* Parser_grm::makeToken(TokenSlot slot, const TokenOrigin& rule, TokenSpan sub) {
    const std::size_t id = rule.ruleId;
    if (id >= constructors.size()) {
        throw InternalException(quillmoor::formatText("Reducing to unexpected rule #%s", id));
    }
    // Copied because `rule` is const and its symbol must be replaced.
    TokenOrigin& origin = origins_[id] = rule;
    origin.symbols = &Language_grm::staticSymbolTable()[Language_grm::staticRuleTable()[id].symbolIndex];
    return (slot.*constructors[id])(origin, sub);
}

}  // namespace korrin
