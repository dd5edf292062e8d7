/*
 * Writes the source text of unit-test sections and runs them. The generated text defines a
 * variable whose initialiser calls `runUnittestSection`, so at namespace scope a section runs
 * during static initialisation. The runner prints a heading made from the file's path, then calls
 * the body with `autoThrow` off.
 */
#include "quillmoor/util/unittest.hpp"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "quillmoor/util/ctfe.hpp"
#include "quillmoor/util/text.hpp"

namespace quillmoor {
namespace {

/// The dotted path below the last `src` directory: "src/korrin/lexer.cpp" is the module "korrin.lexer".
std::string moduleNameOf(std::filesystem::path file) {
    std::vector<std::string> names;
    for (const auto& name : file.replace_extension().lexically_normal().relative_path()) {
        names.push_back(name);
        // Clearing after the push drops the directory's own name too: "../src/korrin/lexer" leaves
        // only "korrin" and "lexer".
        if (name == "src" || name == "..") names.clear();
    }
    return ctfe_join(names, ".");
}

}  // namespace

void writeUnittestSection(std::string_view sectionName) { printLine(formatText("== unittest: %s", sectionName)); }

std::string unittestSection(std::string_view sectionName, std::string_view unittestBody) {
    return unittestSectionFor("QuillmoorLib_unittest", sectionName, unittestBody);
}

std::string unittestSectionFor(std::string_view identifier, std::string_view sectionName,
                               std::string_view unittestBody) {
    // A single text is the body, passed in the name's place, and the swap leaves the name empty.
    if (unittestBody.empty()) std::swap(sectionName, unittestBody);
    const std::string namePart = sectionName.empty() ? "" : formatText(": %s", sectionName);
    // The body is an argument, so percent signs in it are not read as placeholders.
    return formatText("WHEN_%s([[maybe_unused]] const bool QUILLMOOR_SECTION_VARIABLE(__COUNTER__) = "
                      "::quillmoor::runUnittestSection(__FILE__, %s, [] { %s });)",
                      identifier, escapeDDQS(namePart), unittestBody);
}

bool runUnittestSection(std::string_view file, std::string_view namePart, void (*body)(), std::string_view function) {
    // Restores `autoThrow` on a normal return and when an exception leaves the function.
    struct AutoThrowOff {
        const bool saved = std::exchange(autoThrow, false);
        ~AutoThrowOff() { autoThrow = saved; }
    } const scope;
    writeUnittestSection(moduleNameOf(file).append(namePart));
    try {
        body();
    } catch (...) {
        if (!function.empty()) throw;
        // The bare `throw` raises the exception still being handled again inside `runMain`, whose
        // result becomes the exit status.
        std::exit(runMain([]() -> int { throw; }));  // Before `main` there is no handler to pass it on to.
    }
    return true;
}

}  // namespace quillmoor
