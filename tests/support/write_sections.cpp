// Generates the sections of checks that unittest_test.cpp compiles and runs.
#include "korrin/unittest.hpp"
#include "quillmoor/util/platform/file.hpp"

int main(int argc, char** argv) {
    if (argc != 2) return 1;
    quillmoor::writeFile(
        argv[1], "#line 1 \"any/src/korrin/some/module.cpp\"\n" +
                     korrin::unittestSection("a \"name\"", "throwException(std::make_exception_ptr(7)); int a, b;"
                                                           "a = b = 1; runs += a + b;") +
                     quillmoor::unittestSection("not enabled", "this would not compile") +
                     korrin::unittestSection("throw Exception(\"out\");"));
}
