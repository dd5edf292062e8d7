// Table bytes: load them, parse with them, save and load again.
#include "common.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<korrin::Language> lang;
    try {
        lang = korrin::Language::loadCGT(fuzz::fileHolding(data, size));
    } catch (const korrin::LanguageLoadException&) {
        return 0;
    }

    // The table's own "About" is a text that the fuzzer can change along with it.
    for (const std::string& text : {std::string("1 + -2.5 * (3 - 4) # é\n/ 5"), lang->about}) {
        try {
            fuzz::parseAndInspect(*lang, [&] { return lang->parseCodeX(text); });
        } catch (const korrin::IllegalArgumentException&) {  // A lexeme of a nonterminal, or the reverse.
        }
    }
    fuzz::saveAndCompare(*lang);
    return 0;
}
