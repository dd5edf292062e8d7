#include "korrin/scanner.hpp"

#include <algorithm>
#include <vector>

namespace korrin {
namespace {

/// `head` continued along `tail`, a scan that was in the same state where `head` paused.
Scanner::Scan continued(Scanner::Scan head, Scanner::Scan tail) {
    const bool tailAccepts = tail.symbolIndex != ScanTable::none && tail.end > head.stop;
    return tailAccepts ? tail : Scanner::Scan{head.symbolIndex, head.end, tail.stop, tail.stopSize};
}

}  // namespace

Scanner::Scan Scanner::scan(std::uint32_t start) {
    if (start + spacing_ < furthest_) return scanAgain(start);
    const Scan result = table_.scan(text_, start);
    furthest_ = std::max(furthest_, result.stop);
    return result;
}

Scanner::Scan Scanner::scanAgain(std::uint32_t start) {
    // Scans that seldom meet leave many outcomes at each place. Fewer places keep the memory in step with the text.
    if (outcomes_.size() > text_.size() / 4) {
        outcomes_.clear();
        spacing_ *= 2;
    }

    Scan result{ScanTable::none, start, start, 0};
    std::vector<Scan*> passed;
    for (int state = table_.initialState();;) {
        const std::size_t pause = std::min((result.stop / spacing_ + 1) * spacing_, text_.size());
        result = continued(result, table_.scan(text_, result.stop, pause, state));
        if (result.stop < pause || result.stop == text_.size()) break;

        const auto [known, isNew] = outcomes_.try_emplace(std::uint64_t{result.stop} << 32 | state);
        if (!isNew) {
            result = continued(result, known->second);
            break;
        }
        passed.push_back(&known->second);
    }
    for (Scan* outcome : passed) *outcome = result;
    return result;
}

}  // namespace korrin
