// Works out a calculator expression:  evaluate lang/calc.cgt "2 * (3 + 4)"
#include <iostream>
#include <korrin/lang.hpp>
#include <quillmoor/util/walk.hpp>
#include <vector>

/// The value of a node, given those of its children.
static double valueOf(const korrin::Token& node, const double* sub) {
    if (node.matches("Number")) return std::stod(node.toString());
    if (node.type() == korrin::SymbolType::Terminal) return 0;  // Signs and brackets have no value.
    if (node.matches("<Sum>", "<Sum>", "+", "<Product>")) return sub[0] + sub[2];
    if (node.matches("<Sum>", "<Sum>", "-", "<Product>")) return sub[0] - sub[2];
    if (node.matches("<Product>", "<Product>", "*", "<Value>")) return sub[0] * sub[2];
    if (node.matches("<Product>", "<Product>", "/", "<Value>")) return sub[0] / sub[2];
    if (node.matches("<Value>", "-", "<Value>")) return -sub[1];
    if (node.matches("<Value>", "(", "<Sum>", ")")) return sub[1];
    return sub[0];  // Every other rule has one child.
}

/// A long sum is a deep tree, so this does not recurse: each node replaces its children's values on a stack.
static double evaluate(const korrin::Token* root) {
    std::vector<double> values;
    const auto enter = [](const korrin::Token* node, std::size_t) { return node->subX(); };
    const auto leave = [&](const korrin::Token* node) {
        const std::size_t first = values.size() - node->subX().size();
        const double value = valueOf(*node, values.data() + first);
        values.resize(first);
        values.push_back(value);
    };
    quillmoor::walkDepthFirst(root, enter, leave);
    return values.back();
}

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "Usage: evaluate table_file expression\n";
        return 1;
    }
    const auto parser = korrin::Language::loadCGT(argv[1])->parseCodeX(argv[2], "expression");
    std::cout << evaluate(parser->parseTreeX) << '\n';
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
