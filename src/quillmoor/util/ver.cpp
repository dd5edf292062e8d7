/*
 * Turns a version's components into dotted text and back, so 1.2 stands for the components 1 and
 * 2.
 */
#include "quillmoor/util/ver.hpp"

#include "quillmoor/util/ctfe.hpp"
#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/platform/format.hpp"

namespace quillmoor {

std::string Ver::toString() const { return ctfe_join(map(ver, toText<std::uint32_t>), "."); }

Ver toVer(std::string_view str) { return {map(ctfe_split(str, "."), ctfe_to)}; }

}  // namespace quillmoor
