#pragma once
// The longest run of starts in a row that clear, among `count` starts, asking about as few
// starts as it can: each question is a search of every hold, thousands of simulated frames,
// and a start that does not clear costs the most (every hold is tried).
//
// It begins with the run around a start that most likely clears (the hint: where the jump
// was made), and then looks for a longer one on either side of it: a run longer than L that
// begins at p must clear p + L as well, so that start is asked first, and one that does not
// clear rules out every run beginning at p to p + L. A side shorter than the run found needs
// no question at all. The answer is the same as asking every start in turn; the work goes a
// few questions at a time (see Advance), and what has been asked is kept.
#include <algorithm>
#include <vector>

class LongestClearRun {
public:
    LongestClearRun(int count, int hint)
        : known_(static_cast<std::size_t>(std::max(count, 0))), hint_(hint) {}

    // Asks `clears(start)` at most `questions` times; true once the longest run is known.
    // Each call walks again over what is known, so nothing but the answers needs keeping.
    template <class Clears> bool Advance(int questions, Clears&& clears) {
        const int count = static_cast<int>(known_.size());
        bool stopped = false;
        // Whether a start clears; false with `stopped` set once the questions are used up.
        auto ask = [&](int start) {
            Known& k = known_[static_cast<std::size_t>(start)];
            if (k == Known::Unasked) {
                if (questions <= 0) {
                    stopped = true;
                    return false;
                }
                --questions;
                k = clears(start) ? Known::Clears : Known::Blocked;
            }
            return k == Known::Clears;
        };
        int longest = 0;
        int lo = 0, hi = count; // the run around the hint, [lo, hi), when it clears
        if (hint_ >= 0 && hint_ < count) {
            lo = hi = hint_;
            if (ask(hint_)) {
                hi = hint_ + 1;
                while (lo > 0 && ask(lo - 1))
                    --lo;
                if (stopped) return false;
                while (hi < count && ask(hi))
                    ++hi;
                if (stopped) return false;
                longest = hi - lo;
            } else {
                if (stopped) return false;
                hi = hint_ + 1;
            }
        } else {
            lo = hi = 0;
        }
        // The starts on either side, each up to the run's (or the hint's) edge.
        if (!LongestWithin(0, lo, longest, ask, stopped) ||
            !LongestWithin(hi, count, longest, ask, stopped))
            return false;
        longest_ = longest;
        return true;
    }
    int Longest() const { return longest_; }

private:
    enum class Known : unsigned char { Unasked, Clears, Blocked };

    // Raises `longest` to the longest run within [begin, end); false when the questions ran out.
    template <class Ask>
    static bool LongestWithin(int begin, int end, int& longest, Ask& ask, const bool& stopped) {
        int from = begin; // no run longer than `longest` begins before it
        while (from + longest < end) {
            // A longer run from `from` must reach from + longest; checked from there back.
            int blocked = -1;
            for (int s = from + longest; s >= from; --s) {
                const bool clear = ask(s);
                if (stopped) return false;
                if (!clear) {
                    blocked = s;
                    break;
                }
            }
            if (blocked >= 0) {
                from = blocked + 1;
                continue;
            }
            // from .. from + longest all clear: see how far on the run goes.
            int stop = from + longest + 1;
            while (stop < end) {
                const bool clear = ask(stop);
                if (stopped) return false;
                if (!clear) break;
                ++stop;
            }
            longest = std::max(longest, stop - from);
            from = stop + 1;
        }
        return true;
    }

    std::vector<Known> known_;
    int hint_;
    int longest_ = 0;
};
