// Descriptions: compile them and, if that gives a language, parse with it, save it, load it and compare.
#include <iostream>

#include "common.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::cout.rdbuf(nullptr);  // Drops the diagnostics.
    korrin::Language::compileGrammarGoldCompatibility = size % 2 == 0;
    const bool keepDebugInfo = size % 7 == 0;

    const auto lang = korrin::Language::compileGrammarImpl({data, data + size}, keepDebugInfo, "fuzz.grm", false);
    if (!lang) return 0;
    fuzz::parseAndInspect(*lang, [&] { return lang->parseCodeX(lang->about); });
    fuzz::saveAndCompare(*lang);
    return 0;
}
