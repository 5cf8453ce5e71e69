#pragma once
// engine/core: a public field that tells its owner of each change to it.

namespace engine {

// Reads and writes as its value; a write that changes it calls Hook(owner) first. An owner
// can then keep what it worked out from the field until the field really changes (a widget's
// doze, a canvas's plan of hits, a sleeping animator's count of time) without reading it every
// frame. Not copied with its owner.
template <class T, class Owner, void (*Hook)(Owner&)>
class Watched {
public:
    Watched(Owner& owner, T value) : owner_(owner), value_(value) {}
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched& other) { return *this = static_cast<T>(other); }
    Watched& operator=(T value) {
        if (!(value == value_)) {
            Hook(owner_);
            value_ = value;
        }
        return *this;
    }
    operator T() const { return value_; }

private:
    Owner& owner_;
    T value_;
};

}  // namespace engine
