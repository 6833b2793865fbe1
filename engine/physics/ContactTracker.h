#pragma once
// Which pairs of colliders overlap, and which of them began to overlap in the last step.
//
// Two sources feed it: Box2D's begin and end events (pairs with a dynamic body, counted per
// pair of fixtures, since a capsule is three of them) and the world's own overlap pass for
// pairs where neither side is dynamic, which Box2D never reports. A pair fires once when it
// starts overlapping by either source and again only after it stopped overlapping by both.
// A body changing type moves its pairs from one source to the other without firing again.
#include <box2d/b2_world_callbacks.h>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider2D;

struct ColliderHandle {
    Collider2D* collider = nullptr;
    std::uint64_t serial = 0;
};

struct BegunPair {
    ColliderHandle first, second;
};

class ContactTracker : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // The overlap pass of a step: first every pair that overlapped at the last step and has no
    // Box2D contact now is checked again (`stillOverlapping`, told whether the last overlap
    // pass found the pair overlapping), then the pass reports what it finds with NoteOverlap.
    void BeginOverlapPass(
        const std::function<bool(Collider2D&, Collider2D&, bool sawOverlap)>& stillOverlapping);
    void NoteOverlap(Collider2D& first, Collider2D& second);
    bool NotedThisPass(const Collider2D& a, const Collider2D& b) const;

    // Pairs that began overlapping since the last call, in the order they began, into `out`
    // (emptied first; the caller keeps it from step to step, so a step allocates nothing);
    // pairs that no longer overlap by either source are dropped.
    void TakeBegunPairs(std::vector<BegunPair>& out);

    // The collider was switched off or removed: its pairs end, and fire again when it comes back.
    void Forget(const Collider2D& collider);
    void Clear();

private:
    struct Key {
        const Collider2D* low;
        const Collider2D* high;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };
    struct Pair {
        BegunPair colliders;
        int box2dTouching = 0; // fixture contacts Box2D reports touching
        bool overlapNow = false;
        bool overlapBefore = false;
        bool box2dBefore = false;
        bool reported = false;
        bool queued = false;
    };
    static Key KeyOf(const Collider2D& a, const Collider2D& b);
    Pair& Find(Collider2D& first, Collider2D& second);
    void Queue(const Key& key, Pair& pair);

    std::unordered_map<Key, Pair, KeyHash> pairs_;
    std::vector<Key> begun_;
};

} // namespace engine
