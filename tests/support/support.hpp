// What the tests share: scratch files, commands, captured output, and small languages.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "korrin/grmc/ast.hpp"
#include "korrin/lang.hpp"
#include "quillmoor/util/platform/file.hpp"
#include "quillmoor/util/platform/format.hpp"

using namespace std::literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

/// Expects the statement to raise `Type` with a message that equals, or matches, `expected`.
#define EXPECT_RAISES(Type, statement, expected) EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<Type>(expected))

/// A file that is removed with the object.
class TempFile {
public:
    explicit TempFile(std::string_view content = "");
    TempFile(const TempFile&) = delete;
    ~TempFile();

    const std::string& path() const { return path_; }
    std::string read() const { return quillmoor::readFile(path_); }

private:
    std::string path_;
};

struct CommandResult {
    int status;
    std::string output;  ///< Standard output only.
};

/// Runs a shell command from the project's root.
CommandResult runCommand(const std::string& command, std::string_view input = "");

/// What `body` prints on standard output.
std::string outputOf(const std::function<void()>& body);

std::string repeat(std::string_view text, std::size_t count);

/// A file in lang/.
std::string sample(std::string_view name);

/// Compiles a description whose start symbol is <S>. It must draw no diagnostic.
std::shared_ptr<korrin::Language> compile(const std::string& definitions);

/// Runs the compiler on a whole description, called "g", and keeps all that it knows.
std::unique_ptr<korrin::AST> analyse(const std::string& description, bool goldCompat = false);

/// The target of the first edge that holds `c`, or -1: the DFA run the slow and obvious way.
int nextDFAState(const korrin::Language& lang, int state, char32_t c);

/// The first line of a description whose start symbol is <S>.
inline const std::string startAtS = "\"Start Symbol\" = <S>\n";
