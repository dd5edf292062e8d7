// What the fuzz targets share. An exception that a target does not catch is a finding, and so is a failed `require`.
#pragma once

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "korrin/lang.hpp"
#include "quillmoor/util/platform/file.hpp"

namespace fuzz {

inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "Not so: %s\n", what);
    std::abort();
}

/// The name of a file in memory.
inline const std::string& scratchFile() {
    static const std::string name = "/proc/self/fd/" + std::to_string(memfd_create("fuzz", 0));
    return name;
}

inline const std::string& fileHolding(const std::uint8_t* data, std::size_t size) {
    quillmoor::writeFile(scratchFile(), {reinterpret_cast<const char*>(data), size});
    return scratchFile();
}

/// Runs `parse`, which may fail only with a `ParseException`, and looks at all that it made.
inline void parseAndInspect(korrin::Language& lang, const auto& parse) {
    try {
        const korrin::Token& root = *parse()->parseTreeX;
        require(root.srcLength() >= std::ssize(root.toStringSmart()) / 2, "a tree spans its text");
        root.toTreeNode()->format(quillmoor::formatterTrimmedXML);
    } catch (const korrin::ParseException&) {
    }

    const auto lexer = lang.lexer();
    std::string text;
    for (const korrin::Token* token : lexer->tokens()) {
        require(token->line() == static_cast<int>(lexer->lineAtIndex(token->srcIndexStart())),
                "a token knows its line");
        text += token->content();
    }
    require(lexer->source.starts_with(text), "the tokens spell the source");
}

/// A language either cannot be saved, and says so, or loads again as it was.
inline void saveAndCompare(const korrin::Language& lang) {
    try {
        lang.save(scratchFile());
    } catch (const quillmoor::Exception& error) {
        return require(error.message().starts_with("Cannot save"), "saving fails only for what does not fit");
    }
    const auto loaded = korrin::Language::loadCGT(scratchFile());
    require(loaded->symbolTable == lang.symbolTable && loaded->ruleTable == lang.ruleTable &&
                loaded->dfaTable == lang.dfaTable && loaded->lalrTable == lang.lalrTable &&
                loaded->startSymbolIndex == lang.startSymbolIndex && loaded->about == lang.about,
            "the tables survive");

    const auto sameButForHighSurrogates = [](korrin::CharSet a, korrin::CharSet b) {
        a.pairs.push_back({0xD800, 0xDBFF});
        b.pairs.push_back({0xD800, 0xDBFF});
        return a.normalized() == b.normalized();
    };
    require(std::ranges::equal(loaded->charSetTable, lang.charSetTable, sameButForHighSurrogates), "the sets survive");
}

}  // namespace fuzz
