/*
 * Measures nesting before parsing, then turns the parser's exceptions into messages. `out` is
 * assigned only when the parse succeeds, and `problem` may be null.
 */
#include "engine/data/JsonText.h"

#include "engine/data/JsonDepth.h"

namespace engine {

bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string* problem) {
    if (auto at = FindTooDeep(text)) {
        // The offset is zero-based, so a bracket at offset 0 is reported as byte 1.
        if (problem)
            *problem = "lists and objects nested more than " + std::to_string(kMaxJsonDepth) +
                       " deep (byte " + std::to_string(*at + 1) + ")";
        return false;
    }
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        // parse_error derives from json::exception, so it must be caught first to keep its byte
        // position.
        if (problem) *problem = "not valid JSON (byte " + std::to_string(e.byte) + ")";
    } catch (const nlohmann::json::exception&) {
        // The syntax is right but a value is not representable, such as 1e999.
        if (problem) *problem = "not valid JSON (a number out of range)";
    }
    return false;
}

} // namespace engine
