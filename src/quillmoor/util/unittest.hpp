// Named sections of checks, generated as C++ source for a build step to insert into a module.
//
// A section is compiled only when its identifier is defined. Inside a function it runs when it is reached. At namespace
// scope it runs at start-up, and whatever escapes it ends the program as if it had escaped `runMain`. The module must
// include the header that declares the generator.
#pragma once

#include <string>
#include <string_view>

#include "quillmoor/util/deferassert.hpp"

// A section is a single line, so it cannot hold the #ifdef itself.
#ifdef QuillmoorLib_unittest
#define WHEN_QuillmoorLib_unittest(...) __VA_ARGS__
#else
#define WHEN_QuillmoorLib_unittest(...)
#endif

#define QUILLMOOR_PASTE(a, b) a##b
#define QUILLMOOR_SECTION_VARIABLE(counter) QUILLMOOR_PASTE(unittestSection, counter)

namespace quillmoor {

/// Prints a section's header line.
void writeUnittestSection(std::string_view sectionName);

/// The source of a section that `QuillmoorLib_unittest` enables. With an empty body, the name is taken as the body.
std::string unittestSection(std::string_view sectionName, std::string_view unittestBody = {});

/// The same for another identifier, for which there must be a macro `WHEN_<identifier>` like the one above.
std::string unittestSectionFor(std::string_view identifier, std::string_view sectionName,
                               std::string_view unittestBody);

/// What a section calls: prints its header, and runs `body` with `autoThrow` off. `function` is the one that the
/// section stands in, and empty at namespace scope.
bool runUnittestSection(std::string_view file, std::string_view namePart, void (*body)(),
                        std::string_view function = __builtin_FUNCTION());

}  // namespace quillmoor
