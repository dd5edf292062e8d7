#include "quillmoor/util/platform/exception.hpp"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <utility>

#include "quillmoor/util/platform/format.hpp"

namespace quillmoor {
namespace {

std::string demangle(const char* name) {
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, nullptr), std::free);
    return plain ? plain.get() : name;
}

/// The module and offset, which `addr2line` takes, and the function's name where the module exports it.
std::string describeFrame(void* frame) {
    const auto address = reinterpret_cast<std::uintptr_t>(frame);
    Dl_info info{};
    if (dladdr(frame, &info) == 0) return formatText("0x%X", address);

    std::string text =
        formatText("%s+0x%X", info.dli_fname, address - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
    if (info.dli_sname) text += ' ' + demangle(info.dli_sname);
    return text;
}

}  // namespace

Throwable::Throwable(std::string message, std::exception_ptr next, SourceSite site)
    : message_(std::move(message)), next_(std::move(next)), site_(site) {
    std::array<void*, 64> frames{};
    frames_.assign(frames.begin(), frames.begin() + backtrace(frames.data(), frames.size()));
}

std::string Throwable::toString() const {
    const std::string rule(16, '-');
    std::string text =
        formatText("%s@%s(%s): %s\n%s\n", typeName(typeid(*this)), site_.file, site_.line, message_, rule);
    for (void* frame : frames_) text += describeFrame(frame) + '\n';
    return text + rule;
}

Exception::Exception(std::string message, std::exception_ptr next, SourceSite site)
    : Throwable(std::move(message), std::move(next), site) {}

IOException::IOException(const std::string& message, int errorNumber, std::exception_ptr next, SourceSite site)
    : Exception(formatText("%s(%s)", message, std::generic_category().message(errorNumber)), std::move(next), site),
      errorNumber_(errorNumber) {}

AssertionFailure::AssertionFailure(std::string message, SourceSite site)
    : Throwable(std::move(message), nullptr, site) {}

std::string typeName(const std::type_info& type) { return demangle(type.name()); }

std::string currentExceptionTypeName() { return typeName(*abi::__cxa_current_exception_type()); }

std::string describe(std::exception_ptr thrown) {
    std::string text;
    while (thrown) {
        if (!text.empty()) text += '\n';
        try {
            std::rethrow_exception(std::exchange(thrown, nullptr));
        } catch (const Throwable& failure) {
            text += failure.toString();
            thrown = failure.next();
        } catch (const std::exception& failure) {
            text += formatText("%s: %s", currentExceptionTypeName(), failure.what());
        } catch (...) {
            text += currentExceptionTypeName();
        }
    }
    return text;
}

int runMain(const std::function<int()>& body) {
    try {
        return body();
    } catch (...) {
        printLine(describe(std::current_exception()));
        return 1;
    }
}

}  // namespace quillmoor
