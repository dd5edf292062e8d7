// Times work, in this process or in one of its own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Cost {
    double seconds = 0;
    double peakMegabytes = 0;  ///< Known only for a whole process.
};

using Work = std::function<Cost()>;

Work inProcess(std::function<void()> body);
/// Standard output goes to the file `output`. The work raises an exception when the command fails.
Work wholeProcess(std::vector<std::string> command, std::string output);
/// The time for each of the `count` bytes or calls of the work.
Work dividedBy(std::size_t count, Work work);

/// Medians over the rounds. Each ratio is taken within one round.
struct Comparison {
    Cost ours;
    Cost other;
    double timeRatio;
    double memoryRatio;
};

/// Runs the two in turn, after one round that only warms up.
Comparison compare(const Work& ours, const Work& other, int rounds);

}  // namespace bench
