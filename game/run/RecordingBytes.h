#pragma once
// The bytes of a stored run, written and read field by field: fixed-width and variable-length
// numbers, and texts with their length first. Every read says how much it needs first, and the
// first shortfall stops the reading for good, so a cut or hostile file is never read past its
// end. Shared by the run recording and the ghost of the best run.
#include <cstdint>
#include <string>
#include <string_view>

namespace game::recording_bytes {

inline std::uint32_t Fnv1a32(std::string_view bytes) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

class Writer {
public:
    void Byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
    void Fixed(std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void Var(std::uint64_t v) {
        while (v >= 0x80) {
            Byte(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        Byte(static_cast<std::uint8_t>(v));
    }
    void Signed(std::int64_t v) { Var((static_cast<std::uint64_t>(v) << 1) ^ (v < 0 ? ~0ull : 0)); }
    void Text(const std::string& s) {
        Var(s.size());
        out_ += s;
    }
    std::string& Bytes() { return out_; }

private:
    std::string out_;
};

// Every read says how much it needs first; the first shortfall stops the reading for good.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool Ok() const { return ok_; }
    std::size_t Offset() const { return at_; }
    bool AtEnd() const { return at_ == bytes_.size(); }

    std::uint8_t Byte() {
        if (!Need(1)) return 0;
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    std::uint64_t Fixed(int bytes) {
        if (!Need(static_cast<std::size_t>(bytes))) return 0;
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[at_++])) << (8 * i);
        return v;
    }
    std::uint64_t Var() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = Byte();
            if (!ok_) return 0;
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        ok_ = false; // longer than any 64-bit number
        return 0;
    }
    std::int64_t Signed() {
        const std::uint64_t v = Var();
        return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
    }
    std::string Text(std::size_t max) {
        const std::uint64_t size = Var();
        if (!ok_ || size > max || !Need(size)) {
            ok_ = false;
            return {};
        }
        std::string s(bytes_.substr(at_, size));
        at_ += size;
        return s;
    }

private:
    bool Need(std::size_t n) {
        if (ok_ && n <= bytes_.size() - at_) return true;
        ok_ = false;
        return false;
    }
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

} // namespace game::recording_bytes
