// Compiles a description and saves its table:  compile lang/calc.grm calc.cgt
#include <iostream>
#include <korrin/lang.hpp>

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "Usage: compile description_file table_file\n";
        return 1;
    }
    const auto lang = korrin::Language::compileGrammarFile(argv[1]);
    if (!lang) return 1;  // The errors have been printed.
    lang->save(argv[2]);
    std::cout << lang->name << ": " << lang->ruleTable.size() << " rules, " << lang->lalrTable.size() << " states\n";
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
