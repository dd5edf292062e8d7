// korrin-plinthora: parses one source file with one table file, and prints a summary of the tree.
#include <iostream>

#include "korrin/lang.hpp"
#include "quillmoor/util/platform/format.hpp"

namespace {

using korrin::Token;

// The empty default format lets a bare say() print a blank line. Text from outside belongs in the
// arguments, not in the format, where a percent sign would be read as a directive.
void say(std::string_view format = {}, const auto&... arguments) {
    quillmoor::printLine(quillmoor::formatText(format, arguments...));
}

void showGrammar(const korrin::Language& lang) {
    say("Grammar Info:");
    say("File:    %s", lang.filename);
    say("Name:    %s", lang.name);
    say("Version: %s", lang.ver);
    say("Author:  %s", lang.author);
    say("About:   %s", lang.about);
    say();
}

void showSymbol(std::string_view heading, const Token& token) {
    say(heading);
    say("  type: %s", token.typeName());
    say("  name: %s", token.name());
}

void showTerminal(std::string_view heading, const Token& token) {
    showSymbol(heading, token);
    say("  content: '%s'", token);
    say("  line: %s", token.line());
    say();
}

// Anything but a nonterminal gets one line; the child count, content and raw text below are for
// nonterminals.
void showChild(std::size_t index, const Token& child, std::string_view source) {
    if (child.type() != korrin::SymbolType::NonTerminal) {
        say("  Node index %s is a %s '%s'", index, child.typeName(), child.name());
        return;
    }
    say("  Node index %s is a NonTerminal '%s' with %s child node(s)", index, child.name(), child.subX().size());
    say("    and content '%s'", child);
    say("    and raw content:");
    // The raw text is cut straight out of the source by the node's start and length, and bypasses
    // say so that percent signs in it stay as they are.
    quillmoor::printLine(source.substr(child.srcIndexStart(), child.srcLength()));
}

void showTree(const Token& root, std::string_view source) {
    showSymbol("Root of parse tree:", root);
    say();
    showTerminal("First terminal in parse tree:", *root.firstLeaf());
    showTerminal("Last terminal in parse tree:", *root.lastLeaf());
    say("Root of parse tree has %s child node(s):", root.subX().size());
    for (std::size_t i = 0; i < root.subX().size(); ++i) showChild(i, *root.subX()[i], source);
}

// The program's own name is args[0], so two arguments make a size of 3.
int run(std::span<char* const> args) {
    if (args.size() != 3) {
        say("Usage: korrin-plinthora source_file gold_cgt_file");
        say();
        say("Sample: korrin-plinthora lang/valid_sample2.calc lang/calc.cgt");
        return 1;
    }

    // Stands outside the try: a failure to load leaves run as an exception for runMain, while a
    // ParseException is printed below and gives 1.
    const auto lang = korrin::Language::loadCGT(args[2]);
    showGrammar(*lang);

    // Declared out here so that the parser, which gives the tree and the source text, outlives the
    // try block.
    std::shared_ptr<korrin::Parser> parser;
    try {
        parser = lang->parseFileX(args[1]);
    } catch (const korrin::ParseException& error) {
        quillmoor::printLine(error.message());
        return 1;
    }
    showTree(*parser->parseTreeX, parser->lexer->source);
    return std::cout ? 0 : 1;  // A report that could not be written is no success.
}

}  // namespace

int main(int argc, char** argv) {
    return quillmoor::runMain([&] { return run({argv, argv + argc}); });
}
