/*
 * Escapes each character separately, so "a/b" becomes "a~1b" and a literal "~1" becomes "~01".
 */
#include "engine/data/JsonPointer.h"

namespace engine {

std::string EscapePointer(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

} // namespace engine
