#pragma once
// The longest run of starts in a row that clear, among `count` starts, asking about as few
// starts as it can: each question is a search of every hold, thousands of simulated frames.
// With a run of L known, a longer one beginning at p must clear p + L as well, so that start
// is asked first, and one that does not clear rules out every run beginning at p to p + L.
// The answer is the same as asking every start in turn; the work goes a few questions at a
// time (see Advance), and what has been asked is kept.
#include <algorithm>
#include <vector>

class LongestClearRun {
public:
    explicit LongestClearRun(int count) : known_(static_cast<std::size_t>(std::max(count, 0))) {}

    // Asks `clears(start)` at most `questions` times; true once the longest run is known.
    template <class Clears> bool Advance(int questions, Clears&& clears) {
        const int count = static_cast<int>(known_.size());
        auto ask = [&](int start, bool& answer) {
            Known& k = known_[static_cast<std::size_t>(start)];
            if (k == Known::Unasked) {
                if (questions <= 0) return false;
                --questions;
                k = clears(start) ? Known::Clears : Known::Blocked;
            }
            answer = k == Known::Clears;
            return true;
        };
        while (from_ + longest_ < count) {
            // A longer run from from_ must reach from_ + longest_; checked from there back.
            int blocked = -1;
            for (int s = from_ + longest_; s >= from_; --s) {
                bool answer = false;
                if (!ask(s, answer)) return false;
                if (!answer) {
                    blocked = s;
                    break;
                }
            }
            if (blocked >= 0) {
                from_ = blocked + 1;
                continue;
            }
            // from_ .. from_ + longest_ all clear: see how far on the run goes.
            int end = from_ + longest_ + 1;
            for (; end < count; ++end) {
                bool answer = false;
                if (!ask(end, answer)) {
                    longest_ = std::max(longest_, end - from_);
                    return false;
                }
                if (!answer) break;
            }
            longest_ = std::max(longest_, end - from_);
            from_ = end + 1;
        }
        return true;
    }
    int Longest() const { return longest_; }

private:
    enum class Known : unsigned char { Unasked, Clears, Blocked };
    std::vector<Known> known_;
    int from_ = 0;    // where the run looked for next may begin
    int longest_ = 0; // the longest run found so far
};
