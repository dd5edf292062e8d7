// Works out a calculator expression:  evaluate lang/calc.cgt "2 * (3 + 4)"
#include <iostream>
#include <korrin/lang.hpp>

static double evaluate(const korrin::Token& node) {
    const auto operand = [&](int index) { return evaluate(*node.subX()[index]); };
    if (node.matches("Number")) return std::stod(node.toString());
    if (node.matches("<Sum>", "<Sum>", "+", "<Product>")) return operand(0) + operand(2);
    if (node.matches("<Sum>", "<Sum>", "-", "<Product>")) return operand(0) - operand(2);
    if (node.matches("<Product>", "<Product>", "*", "<Value>")) return operand(0) * operand(2);
    if (node.matches("<Product>", "<Product>", "/", "<Value>")) return operand(0) / operand(2);
    if (node.matches("<Value>", "-", "<Value>")) return -operand(1);
    if (node.matches("<Value>", "(", "<Sum>", ")")) return operand(1);
    return operand(0);  // Every other rule has one child.
}

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "Usage: evaluate table_file expression\n";
        return 1;
    }
    const auto parser = korrin::Language::loadCGT(argv[1])->parseCodeX(argv[2], "expression");
    std::cout << evaluate(*parser->parseTreeX) << '\n';
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
