// Generates the sections of checks that unittest_test.cpp compiles and runs.
#include "korrin/unittest.hpp"
#include "quillmoor/util/platform/file.hpp"

int main(int argc, char** argv) {
    if (argc != 2) return 1;
    std::string source = "#line 1 \"any/src/korrin/some/module.cpp\"\n";
    source += korrin::unittestSection("a \"name\"", "throwException(std::make_exception_ptr(7)); ++runs, ++runs;");
    source += quillmoor::unittestSection("not enabled", "this would not compile");
    source += korrin::unittestSection("throw Exception(\"out\");");
    quillmoor::writeFile(argv[1], source);
}
