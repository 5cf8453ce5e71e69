#pragma once
#include <atomic>
#include <memory>

namespace engine {

// Shared liveness flag of an engine object. Cleared the moment the object is destroyed,
// even though its memory goes at the end of the frame.
// Atomic because event handlers may be added from other threads and test it there.
struct LifeToken {
    std::atomic<bool> alive{true};
};

// Holds an engine object without owning it; reads as empty once the object is destroyed.
// Never keep a raw pointer to an object across frames: keep one of these.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) { Reset(object); }
    template <class U>
    Weak(const Weak<U>& other) : ptr_(other.ptr_), token_(other.token_) {}

    void Reset(T* object = nullptr) {
        ptr_ = object;
        token_ = object ? object->Life() : nullptr;
    }
    T* Get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    // True when it once held an object (alive or not); lets "destroyed" differ from "never set".
    bool WasSet() const { return token_ != nullptr; }

    template <class U>
    bool operator==(const Weak<U>& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U>
    friend class Weak;
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
