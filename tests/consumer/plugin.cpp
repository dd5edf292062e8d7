// The interface that outside code is written against, used from a shared library.
#include <iostream>
#include <korrin/lang.hpp>
#include <quillmoor/treeout.hpp>

int useKorrin() {
    // A static setting, so it must be in place before the compile that depends on it.
    korrin::Language::compileGrammarGoldCompatibility = true;
    std::shared_ptr<korrin::Language> lang = korrin::Language::compileGrammarFile("lang/calc.grm");
    // A grammar with errors gives null and saves nothing.
    if (lang) lang->save("calc.cgt");
    std::string dot = korrin::Language::compileGrammarFileDebug("lang/calc.grm", false)->dfaDot;

    const auto parser = korrin::Language::loadCGT("calc.cgt")->parseFileX("lang/valid_sample2.calc");
    const korrin::Token* root = parser->parseTreeX;
    for (const korrin::Token* child : root->subX()) std::cout << child->name() << child->toStringCompact();
    std::cout << '\n' << root->toTreeNode(0)->format(quillmoor::formatterPrettyJSON);
    // An empty drawing turns into 1, which main passes on as the exit status.
    return dot.empty();
}
