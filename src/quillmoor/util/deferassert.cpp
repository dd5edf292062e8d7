#include "quillmoor/util/deferassert.hpp"

#include <utility>

namespace quillmoor {
namespace {

thread_local std::uint32_t assertCount = 0;

void report(const std::string& text) {
    ++assertCount;
    printLine(text + '\n');
}

template <class... Args>
void reportAt(const CheckSite& site, std::string_view format, const Args&... arguments) {
    report(formatText("%s(%s): ", site.where.file, site.where.line) + formatText(format, arguments...));
}

const std::exception_ptr& required(const std::exception_ptr& thrown) {
    if (!thrown) throw Exception("Nothing was thrown");
    return thrown;
}

std::string describeThrown(const std::exception_ptr& thrown) {
    const auto asObject = [](std::string_view text) {
        return formatText("Object: type '%s': %s", currentExceptionTypeName(), text);
    };
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception&) {
        return describe(thrown);
    } catch (const std::string& text) {
        return asObject(text);
    } catch (const char* text) {
        return asObject(text ? text : "null");
    } catch (...) {
        return asObject(describe(thrown));
    }
}

}  // namespace

std::uint32_t getAssertCount() { return assertCount; }

void resetAssertCount() { assertCount = 0; }

void flushAsserts() {
    if (const std::uint32_t count = std::exchange(assertCount, 0); count != 0) {
        throw AssertionFailure(formatText("%s Assert Failure%s", count, count == 1 ? "" : "s"));
    }
}

void throwException(const std::exception_ptr& e) {
    if (autoThrow) std::rethrow_exception(required(e));
    report(describe(required(e)));
}

void detail::reportAssertFailed(const CheckSite& site) {
    reportAt(site, "Assert Failed (%s)%s", site.expression, site.message);
}

void detail::reportEnsureFailed(const CheckSite& site, std::string_view value) {
    reportAt(site, "Ensure Failed%s\nExpression '%s':\nExpected: %s\nActual: %s", site.message, site.expression,
             site.condition, value);
}

void _deferAssertException(const CheckSite& site, const std::exception_ptr& thrown) {
    reportAt(site, "Assert Threw (%s)%s:\nThrew: %s", site.expression, site.message, describeThrown(required(thrown)));
}

void _deferEnsureException(const CheckSite& site, const std::exception_ptr& thrown) {
    reportAt(site, "Ensure Threw%s:\nExpression '%s':\nExpected: %s\nThrew: %s", site.message, site.expression,
             site.condition, describeThrown(required(thrown)));
}

}  // namespace quillmoor
