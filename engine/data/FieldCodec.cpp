/*
 * Turns JSON values into typed fields: each Read checks the value's shape, reports a mismatch
 * through LoadContext::Fail and returns false, or writes the field and returns true. Plain values
 * are written at once. Object references are only checked for shape here and queue a fix-up
 * through Defer, since the object may not exist yet. A fix-up keeps the field's address, so the
 * field must not move or die before the fix-ups run.
 */
#include "engine/data/FieldCodec.h"

#include "engine/data/ObjectTemplate.h"
#include "engine/data/OneLineText.h"

#include <cmath>

namespace engine {

// Returns false in every case, so a reader can report and leave in one statement. Only the first
// error is kept: later ones are often its consequences, and the first names the place where
// reading went wrong.
bool LoadContext::Fail(const std::string& what) {
    if (error.empty())
        error = OneLineText(file + ": " + (pointer.empty() ? "/" : pointer) + ": " + what);
    return false;
}

void LoadContext::Defer(std::function<bool(LoadContext&)> fixup) {
    fixups.push_back(std::move(fixup));
}

bool ReadNumber(const nlohmann::json& j, LoadContext& ctx, double& out) {
    if (!j.is_number()) return ctx.Fail("expected a number");
    out = j.get<double>();
    // A double can still hold an infinity or NaN when the JSON value was built in code, and a
    // later range check or cast relies on a finite number.
    if (!std::isfinite(out)) return ctx.Fail("expected a finite number");
    return true;
}

bool FieldCodec<bool>::Read(const nlohmann::json& j, LoadContext& ctx, bool& out) {
    if (!j.is_boolean()) return ctx.Fail("expected true or false");
    out = j.get<bool>();
    return true;
}

bool FieldCodec<std::string>::Read(const nlohmann::json& j, LoadContext& ctx, std::string& out) {
    if (!j.is_string()) return ctx.Fail("expected a text");
    out = j.get<std::string>();
    return true;
}

namespace {
// Fills out[0] up to the array's own length, so out needs room for `most` floats. Entries past a
// shorter array keep what the caller put there, and a failure midway leaves earlier entries
// written; callers therefore pass a local array and copy it to the field on success.
bool ReadFloats(const nlohmann::json& j, LoadContext& ctx, float* out, std::size_t least,
                std::size_t most, const char* what) {
    if (!j.is_array() || j.size() < least || j.size() > most)
        return ctx.Fail(std::string("expected ") + what);
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return ctx.Fail(std::string("expected ") + what);
        const double v = j[i].get<double>();
        if (!std::isfinite(v)) return ctx.Fail("expected finite numbers");
        out[i] = static_cast<float>(v);
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

bool FieldCodec<Vec2>::Read(const nlohmann::json& j, LoadContext& ctx, Vec2& out) {
    float v[2]{};
    if (!ReadFloats(j, ctx, v, 2, 2, "[x, y]")) return false;
    out = {v[0], v[1]};
    return true;
}

bool FieldCodec<Vec3>::Read(const nlohmann::json& j, LoadContext& ctx, Vec3& out) {
    float v[3]{};
    if (!ReadFloats(j, ctx, v, 2, 3, "[x, y] or [x, y, z]")) return false;
    // A two-element array such as [3, 4] gives (3, 4, 0).
    out = {v[0], v[1], j.size() == 3 ? v[2] : 0.0f};
    return true;
}

bool FieldCodec<Color>::Read(const nlohmann::json& j, LoadContext& ctx, Color& out) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            return ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        // Alpha starts at 1 because the six-digit form never reaches channels[3].
        float channels[4]{1, 1, 1, 1};
        // Each pass takes two digits after the '#'. For "#ff8000" i runs 0 to 2, and "80" gives 8
        // * 16 + 0 = 128, stored as 128 / 255, about 0.502. Nine characters allow a fourth pass
        // for alpha.
        for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            const int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
            if (hi < 0 || lo < 0) return ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
            channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    float v[4]{1, 1, 1, 1};
    if (!ReadFloats(j, ctx, v, 3, 4, "[r, g, b] or [r, g, b, a] from 0 to 1")) return false;
    out = {v[0], v[1], v[2], j.size() == 4 ? v[3] : 1.0f};
    return true;
}

bool FieldCodec<LayerMask>::Read(const nlohmann::json& j, LoadContext& ctx, LayerMask& out) {
    if (j.is_number_unsigned() || j.is_number_integer()) {
        // An unsigned value too large for long long turns negative here, so the test below rejects
        // it too.
        const long long v = j.get<long long>();
        if (v < 0 || v > 0xffffffffLL) return ctx.Fail("layer mask out of range");
        out.bits = static_cast<unsigned>(v);
        return true;
    }
    if (!j.is_array()) return ctx.Fail("expected a list of layer names");
    out.bits = 0;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const int layer =
            j[i].is_string() && ctx.layerIndex ? ctx.layerIndex(j[i].get<std::string>()) : -1;
        // A non-string entry, a missing layerIndex callback and an unknown name all arrive as -1.
        // The index joins the pointer so that the error names the entry, not the whole list.
        if (layer < 0) {
            ctx.pointer.append("/").append(std::to_string(i));
            return ctx.Fail(j[i].is_string() ? "unknown layer \"" + j[i].get<std::string>() + "\""
                                             : "expected a layer name");
        }
        out.bits |= 1u << layer;
    }
    return true;
}

bool FieldCodec<SceneObject*>::Read(const nlohmann::json& j, LoadContext& ctx, SceneObject*& out) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) return ctx.Fail("expected an object path");
    std::string path = j.get<std::string>();
    // By the time the fix-up runs, ctx.pointer has moved on to other values, so the fix-up carries
    // its own copy and restores it before any Fail.
    std::string where = ctx.pointer;
    SceneObject** target = &out;
    ctx.Defer([path, where, target](LoadContext& c) {
        c.pointer = where;
        // A skipped path counts as success and leaves the field as it was.
        if (c.SkipsPath(path)) return true;
        *target = c.resolveObject ? c.resolveObject(path) : nullptr;
        if (!*target) return c.Fail("no object at \"" + path + "\"");
        return true;
    });
    return true;
}

bool FieldCodec<const ObjectTemplate*>::Read(const nlohmann::json& j, LoadContext& ctx,
                                             const ObjectTemplate*& out) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) return ctx.Fail("expected a template file");
    if (!ctx.loadTemplate) return ctx.Fail("templates cannot be loaded here");
    out = ctx.loadTemplate(j.get<std::string>(), ctx);
    // No message is added for a null result; loadTemplate receives ctx and can record a more exact
    // one itself.
    return out != nullptr;
}

} // namespace engine
