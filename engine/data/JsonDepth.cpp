/*
 * Counts open brackets in one pass, with two flags that track whether the current byte is in a
 * string and whether a backslash precedes it. Bracket kinds are not matched. With maxDepth 1, "[["
 * returns offset 1.
 */
#include "engine/data/JsonDepth.h"

namespace engine {

std::optional<std::size_t> FindTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket is the parser's to report.
            --depth;
        }
    }
    return std::nullopt;
}

} // namespace engine
