/*
 * Wraps a function or a command as a Work, which runs nothing until it is called and can be called
 * again for each round. A command is timed from its start until it has been waited for, and its
 * peak memory comes from the kernel's account of that child. The comparison runs both sides
 * alternately and reduces each figure to its median.
 */
#include "measure.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/platform/exception.hpp"

namespace bench {
namespace {

/// Returns the peak resident size in megabytes.
double runCommand(const std::vector<std::string>& command, const std::string& output) {
    auto arguments = quillmoor::map(command, [](const std::string& word) { return const_cast<char*>(word.c_str()); });
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    pid_t child = 0;
    const int failure = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    rusage usage{};
    // The order matters, as there is a child to wait for only after a successful start. A nonzero
    // status covers a failing exit code as well as death by a signal.
    if (failure != 0 || wait4(child, &status, 0, &usage) < 0 || status != 0) {
        throw quillmoor::Exception(command[0] + " failed; see " + output);
    }
    // Linux counts `ru_maxrss` in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

Work inProcess(std::function<void()> body) {
    return [body = std::move(body)] {
        const auto start = std::chrono::steady_clock::now();
        body();
        return Cost{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
    };
}

Work wholeProcess(std::vector<std::string> command, std::string output) {
    return [command = std::move(command), output = std::move(output)] {
        double peak = 0;
        const double seconds = inProcess([&] { peak = runCommand(command, output); })().seconds;
        return Cost{seconds, peak};
    };
}

Work dividedBy(std::size_t count, Work work) {
    // Peak memory is dropped here, and `count` must not be 0.
    return [count, work = std::move(work)] { return Cost{work().seconds / static_cast<double>(count)}; };
}

Comparison compare(const Work& ours, const Work& other, int rounds) {
    std::vector<Comparison> results;
    for (int round = 0; round <= rounds; ++round) {
        const Cost a = ours();
        const Cost b = other();
        // In-process work reports a peak of 0, which must not become a divisor.
        const double memoryRatio = b.peakMegabytes > 0 ? a.peakMegabytes / b.peakMegabytes : 0;
        if (round > 0) results.push_back({a, b, a.seconds / b.seconds, memoryRatio});
    }
    const auto median = [&](const auto& figure) {
        std::vector<double> figures = quillmoor::map(results, figure);
        std::ranges::sort(figures);
        // Of 11 values this is the sixth smallest; of an even number, the upper of the middle two.
        // At least one counted round is needed.
        return figures[figures.size() / 2];
    };
    const auto medianCost = [&](Cost Comparison::*side) {
        return Cost{median([&](const Comparison& result) { return (result.*side).seconds; }),
                    median([&](const Comparison& result) { return (result.*side).peakMegabytes; })};
    };
    // Rounds of 1 against 2, 3 against 3 and 4 against 2 seconds give a median ratio of 1, though
    // the medians are 3 and 2.
    return {medianCost(&Comparison::ours), medianCost(&Comparison::other), median(&Comparison::timeRatio),
            median(&Comparison::memoryRatio)};
}

}  // namespace bench
