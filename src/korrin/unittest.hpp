// Generated sections of checks for the parsing library; see quillmoor/util/unittest.hpp.
#pragma once

#include "quillmoor/util/unittest.hpp"

#ifdef Korrin_unittest
#define WHEN_Korrin_unittest(...) __VA_ARGS__
#else
#define WHEN_Korrin_unittest(...)
#endif

namespace korrin {

/// The source of a section that `Korrin_unittest` enables.
inline std::string unittestSection(std::string_view sectionName, std::string_view unittestBody = {}) {
    return quillmoor::unittestSectionFor("Korrin_unittest", sectionName, unittestBody);
}

}  // namespace korrin
