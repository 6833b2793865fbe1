#pragma once
// One stored preference: an integer or a text. A key holds one kind at a time; reading it as
// the other kind gives the never-written value (0 or "").
#include <string>
#include <utility>

namespace engine {

struct PrefValue {
    enum class Kind { Int, Text };

    Kind kind = Kind::Int;
    int intValue = 0;
    std::string text;
    // A text the game can do without (a best run's ghost): on a disk too full for the whole
    // batch it is left out, so that it never holds back what must be kept.
    bool expendable = false;

    static PrefValue Int(int value) { return PrefValue{Kind::Int, value, {}}; }
    static PrefValue Text(std::string value) { return PrefValue{Kind::Text, 0, std::move(value)}; }

    // The value as Entries() shows it: integers in decimal.
    std::string AsText() const { return kind == Kind::Int ? std::to_string(intValue) : text; }

    bool operator==(const PrefValue&) const = default;
};

} // namespace engine
