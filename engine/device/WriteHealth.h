#pragma once
// Whether the store's writes reach the disk, told to the debug log only when that changes: a
// full disk gives one line, not one per frame.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WriteHealth {
public:
    void Succeeded() {
        if (failing_) problems_.push_back("Preference file is written again");
        failing_ = false;
    }
    void Failed(const std::string& path, const std::string& error) {
        if (!failing_)
            problems_.push_back("Preference file " + path + " cannot be written (" + error +
                                "); changes are kept in memory and tried again");
        failing_ = true;
    }
    bool Failing() const { return failing_; }
    bool HasProblems() const { return !problems_.empty(); }
    std::vector<std::string> TakeProblems() { return std::move(problems_); }

private:
    bool failing_ = false;
    std::vector<std::string> problems_;
};

} // namespace engine
