#pragma once
// A scene-set value of a collider that reads like a plain field and tells its collider when
// it is written, so the physics world rebuilds that collider at the next step or query
// instead of comparing every collider's values with what was built, every time.
//
//   box.size = {2, 1};          // the collider is rebuilt before the next step or query
//   const Vec2 size = box.size; // reads as before
namespace engine {

class Collider2D;
// Puts the collider on its world's list of colliders to look at again (Collider2D.cpp).
void NoteColliderSettingWritten(Collider2D& collider);

template <class T> class ColliderSetting {
public:
    using WatchedValue = T;

    ColliderSetting(Collider2D& owner, T value) : owner_(&owner), value_(value) {}
    ColliderSetting(const ColliderSetting&) = delete;

    ColliderSetting& operator=(const T& value) {
        value_ = value;
        NoteColliderSettingWritten(*owner_);
        return *this;
    }
    ColliderSetting& operator=(const ColliderSetting& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& Get() const { return value_; }

    friend bool operator==(const ColliderSetting& a, const T& b) { return a.value_ == b; }

private:
    Collider2D* owner_;
    T value_;
};

} // namespace engine
