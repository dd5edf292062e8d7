// Source bytes, byte-order marks included, under three languages.
#include "common.hpp"
#include "korrin/langs/grm/lang.hpp"
#include "quillmoor/util/platform/unicode.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so that the table is loaded and the description compiled once, not for each input.
    static const std::shared_ptr<korrin::Language> languages[] = {
        korrin::Language::loadCGT(LANG_DIR "/calc.cgt"),
        korrin::Language::compileGrammarFile(LANG_DIR "/json.grm"),
        korrin::language_grm,
    };
    const std::string& file = fuzz::fileHolding(data, size);
    try {
        // A UTFException leaves the whole loop, so the languages after the one that raised it do
        // not see this input.
        for (const auto& lang : languages) fuzz::parseAndInspect(*lang, [&] { return lang->parseFileX(file); });
    } catch (const quillmoor::UTFException&) {  // Bad UTF-16 or UTF-32.
    }
    return 0;
}
