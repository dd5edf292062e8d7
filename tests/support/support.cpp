#include "support/support.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "korrin/langs/grm/lang.hpp"

TempFile::TempFile(std::string_view content) : path_(testing::TempDir() + "korrin-XXXXXX") {
    close(mkstemp(path_.data()));
    quillmoor::writeFile(path_, content);
}

TempFile::~TempFile() { std::filesystem::remove(path_); }

CommandResult runCommand(const std::string& command, std::string_view input) {
    const TempFile in(input);
    const TempFile out;
    const int status = std::system(
        quillmoor::formatText("cd '%s' && { %s; } <'%s' >'%s'", PROJECT_ROOT, command, in.path(), out.path()).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out.read()};
}

std::string outputOf(const std::function<void()>& body) {
    testing::internal::CaptureStdout();
    try {
        body();
    } catch (...) {
        testing::internal::GetCapturedStdout();
        throw;
    }
    return testing::internal::GetCapturedStdout();
}

std::string repeat(std::string_view text, std::size_t count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

std::string sample(std::string_view name) { return quillmoor::formatText("%s/lang/%s", PROJECT_ROOT, name); }

std::shared_ptr<korrin::Language> compile(const std::string& definitions) {
    std::shared_ptr<korrin::Language> lang;
    const std::string output =
        outputOf([&] { lang = korrin::Language::compileGrammar(startAtS + definitions + '\n'); });
    if (!output.empty()) throw quillmoor::Exception("The test's grammar is at fault:\n" + output);
    return lang;
}

std::unique_ptr<korrin::AST> analyse(const std::string& description, bool goldCompat) {
    auto ast = std::make_unique<korrin::AST>(korrin::language_grm->parseCodeX(description + '\n', "g"), false);
    ast->goldCompat = goldCompat;
    ast->genLanguage(ast->root());
    return ast;
}

int nextDFAState(const korrin::Language& lang, int state, char32_t c) {
    for (const korrin::DFAStateEdge& edge : lang.dfaTable[state].edges) {
        if (lang.charSetTable[edge.charSetIndex].matches(c)) return edge.targetDFAStateIndex;
    }
    return -1;
}
