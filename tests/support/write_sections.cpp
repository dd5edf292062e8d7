// Generates the sections of checks that unittest_test.cpp compiles and runs, and a program with one that fails at
// start-up.
#include "korrin/unittest.hpp"
#include "quillmoor/util/platform/file.hpp"

int main(int argc, char** argv) {
    if (argc != 3) return 1;
    std::string source = "#line 1 \"any/src/korrin/some/module.cpp\"\n";
    source += korrin::unittestSection("a \"name\"", "throwException(std::make_exception_ptr(7)); ++runs, ++runs;");
    source += quillmoor::unittestSection("not enabled", "this would not compile");
    source += korrin::unittestSection("throw Exception(\"out\");");
    quillmoor::writeFile(argv[1], source);

    std::string program = "#define Korrin_unittest\n#include \"korrin/unittest.hpp\"\nusing namespace quillmoor;\n";
    program += korrin::unittestSection(R"(deferAssert("no", [] { return false; }); flushAsserts();)");
    quillmoor::writeFile(argv[2], program + R"( int main() { printLine("main"); })");
}
