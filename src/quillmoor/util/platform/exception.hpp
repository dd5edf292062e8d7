// The two kinds of failure, and the report that ends a program when one of them escapes.
//
// An `Exception` is an ordinary failure and derives from `std::exception`. An `AssertionFailure` is fatal and does
// not, so that it passes every ordinary handler on its way to `runMain`.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace quillmoor {

/// A place in the program's own source. As a default argument, `here()` is the place of the call.
struct SourceSite {
    const char* file;
    int line;

    static constexpr SourceSite here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {file, line};
    }
};

/// What both kinds of failure carry: a message, a cause, the raise site and the call stack at that moment.
class Throwable {
public:
    Throwable(const Throwable&) = default;
    Throwable& operator=(const Throwable&) = default;
    virtual ~Throwable() = default;

    /// The whole message. Unlike `what()` it does not end at a NUL character.
    const std::string& message() const noexcept { return message_; }
    /// The failure that caused this one, or null.
    const std::exception_ptr& next() const noexcept { return next_; }
    SourceSite site() const noexcept { return site_; }

    /// "class@file(line): message", then the stack trace between two lines of dashes.
    virtual std::string toString() const;

protected:
    Throwable(std::string message, std::exception_ptr next, SourceSite site);

private:
    std::string message_;
    std::exception_ptr next_;
    SourceSite site_;
    std::vector<void*> frames_;
};

class Exception : public std::exception, public Throwable {
public:
    explicit Exception(std::string message, std::exception_ptr next = nullptr, SourceSite site = SourceSite::here());

    const char* what() const noexcept override { return message().c_str(); }
};

/// A failure whose message ends with the text of a system error, in parentheses.
class IOException : public Exception {
public:
    /// `errorNumber` is the `errno` of the call that failed, or 0 when none did.
    IOException(const std::string& message, int errorNumber, std::exception_ptr next = nullptr,
                SourceSite site = SourceSite::here());

    int errorNumber() const noexcept { return errorNumber_; }

private:
    int errorNumber_;
};

class AssertionFailure : public Throwable {
public:
    explicit AssertionFailure(std::string message, SourceSite site = SourceSite::here());
};

/// The qualified name of a type, as it is written in source.
std::string typeName(const std::type_info& type);

/// The name of the type of the object being handled. Call it only from a `catch` block.
std::string currentExceptionTypeName();

/// The text form of any thrown object and, on further lines, of each failure in its chain of causes.
std::string describe(std::exception_ptr thrown);

/// Returns the exit status that `body` gives. Whatever escapes it is described on standard output and gives status 1.
int runMain(const std::function<int()>& body);

}  // namespace quillmoor
