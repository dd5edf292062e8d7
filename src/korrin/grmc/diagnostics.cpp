/*
 * Collects errors and warnings in a list and times the steps of a compilation. Each report ends in
 * the three-argument `error`, which counts and stores it. `getErrorString` later renders the list
 * in order of arrival, with the totals last, and `writeErrorMsg` prints that.
 */
#include "korrin/grmc/diagnostics.hpp"

#include <utility>

#include "korrin/grmc/ast.hpp"
#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/platform/format.hpp"

namespace korrin {

using quillmoor::formatText;

// Keeps the address of `token`, so the token must outlive this object.
SemanticException::SemanticException(const Parser* parser, const Token& token, std::string msg, bool isWarning,
                                     SourceSite site)
    : ParseException(parser, std::move(msg), site), token(&token), isWarning(isWarning) {}

std::string SemanticException::toString() const {
    return formatText("%s: %s: %s", describePosition(*token, lexer.get()), isWarning ? "Warning" : "Error", message());
}

TimedStep::TimedStep(bool verbose, std::string_view title) : verbose_(verbose) {
    if (verbose_) quillmoor::print(title);
    // The clock starts after the title is printed, so that output is not part of the measured
    // time.
    start_ = std::chrono::steady_clock::now();
}

TimedStep::~TimedStep() {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    // The division drops fractions, so 1.9 milliseconds is shown as "1ms".
    if (verbose_) quillmoor::printLine(formatText("%sms", elapsed / std::chrono::milliseconds(1)));
}

void AST::error(const Token& token, std::string message) { error(token, std::move(message), false); }

void AST::warning(const Token& token, std::string message) { error(token, std::move(message), true); }

void AST::error(const Token& token, std::string message, bool isWarning) {
    // The conditional yields the counter itself, not a copy, so the increment reaches the member.
    ++(isWarning ? numWarnings : numErrors);
    errors.emplace_back(parser.get(), token, std::move(message), isWarning, SourceSite::here());
}

std::string AST::getErrorString() const {
    const auto addLine = [](std::string text, const SemanticException& diagnostic) {
        return std::move(text) + diagnostic.toString() + '\n';
    };
    return quillmoor::reduceTo<std::string>(errors, addLine) +
           formatText("%s Error(s), %s Warning(s)", numErrors, numWarnings);
}

void AST::writeErrorMsg() const {
    // Without diagnostics nothing is printed, not even the totals. A single warning gives its own
    // line and then "0 Error(s), 1 Warning(s)".
    if (!errors.empty()) quillmoor::printLine(getErrorString());
}

}  // namespace korrin
