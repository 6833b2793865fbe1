#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider2D.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

namespace engine {
namespace {
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}
} // namespace

std::size_t ContactTracker::KeyHash::operator()(const Key& k) const noexcept {
    const auto a = reinterpret_cast<std::uintptr_t>(k.low);
    const auto b = reinterpret_cast<std::uintptr_t>(k.high);
    return std::hash<std::uintptr_t>{}(a * 31 + b);
}

ContactTracker::Key ContactTracker::KeyOf(const Collider2D& a, const Collider2D& b) {
    return &a < &b ? Key{&a, &b} : Key{&b, &a};
}

ContactTracker::Pair& ContactTracker::Find(Collider2D& first, Collider2D& second) {
    auto [it, added] = pairs_.try_emplace(KeyOf(first, second));
    if (added) it->second.colliders = {{&first, first.Serial()}, {&second, second.Serial()}};
    return it->second;
}

void ContactTracker::Queue(const Key& key, Pair& pair) {
    if (pair.reported || pair.queued) return;
    pair.queued = true;
    begun_.push_back(key);
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    Pair& pair = Find(*a, *b);
    ++pair.box2dTouching;
    Queue(KeyOf(*a, *b), pair);
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    // Only the address is used: this runs while a collider tears its fixtures down.
    auto it = pairs_.find(KeyOf(*a, *b));
    if (it != pairs_.end() && it->second.box2dTouching > 0) --it->second.box2dTouching;
}

void ContactTracker::BeginOverlapPass(
    const std::function<bool(Collider2D&, Collider2D&, bool)>& stillOverlapping) {
    // A pair may drop out of both sources while its shapes still overlap: a static collider
    // moved in by hand and left there is seen from neither side, and a body that changes
    // type or is moved loses its Box2D contact until the step after next. It still overlaps
    // until its shapes show otherwise.
    for (auto& [key, pair] : pairs_) {
        pair.overlapBefore = pair.overlapNow;
        pair.overlapNow = pair.box2dTouching == 0 && (pair.overlapBefore || pair.box2dBefore) &&
                          stillOverlapping(*pair.colliders.first.collider,
                                           *pair.colliders.second.collider, pair.overlapBefore);
    }
}

void ContactTracker::NoteOverlap(Collider2D& first, Collider2D& second) {
    Pair& pair = Find(first, second);
    pair.overlapNow = true;
    Queue(KeyOf(first, second), pair);
}

bool ContactTracker::NotedThisPass(const Collider2D& a, const Collider2D& b) const {
    auto it = pairs_.find(KeyOf(a, b));
    return it != pairs_.end() && it->second.overlapNow;
}

void ContactTracker::TakeBegunPairs(std::vector<BegunPair>& out) {
    out.clear();
    for (const Key& key : begun_) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) continue;
        Pair& pair = it->second;
        pair.queued = false;
        if (!pair.reported && (pair.box2dTouching > 0 || pair.overlapNow)) {
            pair.reported = true;
            out.push_back(pair.colliders);
        }
    }
    begun_.clear();
    // One walk over the pairs: those that no longer overlap go, the rest remember this step.
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        if (pair.box2dTouching == 0 && !pair.overlapNow) {
            it = pairs_.erase(it);
        } else {
            pair.box2dBefore = pair.box2dTouching > 0;
            ++it;
        }
    }
}

void ContactTracker::Forget(const Collider2D& collider) {
    std::erase_if(pairs_, [&](const auto& entry) {
        return entry.first.low == &collider || entry.first.high == &collider;
    });
}

void ContactTracker::Clear() {
    pairs_.clear();
    begun_.clear();
}

} // namespace engine
