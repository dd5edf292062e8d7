// The benchmark's inputs. They are generated from fixed seeds, so every run sees the same.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

/// An indented array of records, of at least `size` bytes.
std::string makeJSON(std::size_t size);

/// A kind of text in which the scan for one lexeme after another could run on to the end.
struct LongScans {
    const char* name;
    std::string description;  ///< Empty for the description language itself.
    std::string opening;
    std::string repeated;
    std::string closing = {};

    /// At least `size` bytes of it.
    std::string text(std::size_t size) const;
};
std::vector<LongScans> longScans();

/// An SQL-like grammar without conflicts: expressions, and many statements that each have their own options. Nine in
/// ten keywords may also stand as names.
class SQLGrammar {
public:
    SQLGrammar(std::size_t keywordCount, std::size_t statementCount);

    /// Here `Identifier` and `Text` are mere keywords.
    std::string description() const;
    /// Here they are a name over 40,000 letters, and a string over all valid characters.
    std::string wideDescription() const;
    /// The same rules as input for Bison.
    std::string bisonRules() const;

    /// Statements of the wide language, each of exactly 100 bytes.
    std::vector<std::string> sentences(std::size_t count) const;

private:
    /// Nonterminals are in angle brackets and punctuation in apostrophes.
    using Body = std::vector<std::string>;
    struct Nonterminal {
        std::string name;
        std::vector<Body> bodies;
    };

    void addExpressions();
    void addStatements(std::size_t count);

    std::vector<std::string> reserved_;
    std::vector<std::string> unreserved_;
    std::vector<Nonterminal> nonterminals_;
    std::vector<std::string> openings_;  // For each statement, a start after which an expression is due.
};

}  // namespace bench
