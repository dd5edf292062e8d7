// Checks that report a failure on standard output and let the caller go on.
//
// Each failure is counted for the thread. After a group of checks the caller calls `flushAsserts`, which turns the
// count into one fatal failure, so that every report of the group is seen.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "quillmoor/util/platform/exception.hpp"
#include "quillmoor/util/platform/format.hpp"

namespace quillmoor {

/// What a report says about its check.
struct CheckSite {
    SourceSite where;
    std::string_view expression;  ///< The condition of an assertion, or the value of an ensure check.
    std::string_view condition;   ///< Ensure checks only: what is expected, with "_" for the value.
    std::string_view message;     ///< Printed as it is.
};

/// Whether `throwException` throws or reports.
inline thread_local bool autoThrow = true;

/// The failures reported on this thread since the last flush or reset.
std::uint32_t getAssertCount();
void resetAssertCount();

/// When failures were reported, resets their count and raises `AssertionFailure`.
void flushAsserts();

/// Throws `e` when `autoThrow` is set; otherwise reports it and counts it as a failure.
void throwException(const std::exception_ptr& e);

namespace detail {
void reportAssertFailed(const CheckSite& site);
void reportEnsureFailed(const CheckSite& site, std::string_view value);
}  // namespace detail

/// Report a check that gave `condResult` false, and return `condResult`.
inline bool _deferAssert(const CheckSite& site, bool condResult) {
    if (!condResult) detail::reportAssertFailed(site);
    return condResult;
}

template <class Value>
bool _deferEnsure(const CheckSite& site, const Value& valueResult, bool condResult) {
    if (!condResult) detail::reportEnsureFailed(site, toText(valueResult));
    return condResult;
}

/// Report a check that threw.
void _deferAssertException(const CheckSite& site, const std::exception_ptr& thrown);
void _deferEnsureException(const CheckSite& site, const std::exception_ptr& thrown);

/// Checks that `holds()`. Anything that it throws counts as a failure.
template <class Condition>
void deferAssert(std::string_view expression, Condition holds, std::string_view message = {},
                 SourceSite where = SourceSite::here()) {
    const CheckSite site{where, expression, {}, message};
    try {
        _deferAssert(site, holds());
    } catch (...) {
        _deferAssertException(site, std::current_exception());
    }
}

/// Checks that `holds(getValue())`, and shows the value when it does not.
template <class GetValue, class Condition>
void deferEnsure(std::string_view expression, std::string_view condition, GetValue getValue, Condition holds,
                 std::string_view message = {}, SourceSite where = SourceSite::here()) {
    const CheckSite site{where, expression, condition, message};
    try {
        const auto value = getValue();
        _deferEnsure(site, value, holds(value));
    } catch (...) {
        _deferEnsureException(site, std::current_exception());
    }
}

}  // namespace quillmoor
