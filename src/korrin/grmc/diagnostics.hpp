// What the compiler tells its user: errors and warnings, and the time that each step takes.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "korrin/exception.hpp"

namespace korrin {

/// One error or warning about a description. These are collected, never thrown.
class SemanticException : public ParseException {
public:
    const Token* token;  ///< What it is about; part of the parser's tree.
    bool isWarning;

    SemanticException(const Parser* parser, const Token& token, std::string msg, bool isWarning,
                      SourceSite site = SourceSite::here());

    /// "file(line:column): Warning: message"
    std::string toString() const override;
};

/// When verbose, prints its title at once and the elapsed milliseconds when its scope is left.
class TimedStep {
public:
    TimedStep(bool verbose, std::string_view title);
    TimedStep(const TimedStep&) = delete;
    TimedStep& operator=(const TimedStep&) = delete;
    ~TimedStep();

private:
    bool verbose_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace korrin
