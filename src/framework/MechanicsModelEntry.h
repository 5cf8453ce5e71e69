#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace Mechanics {

// One registered part of a mechanic. Scene-bound parts pass their engine object as owner,
// so the entry reads as empty once that object is destroyed instead of dangling.
template <class I>
class MechanicsModelEntry {
public:
    void Set(I* part, const engine::Object* owner) {
        part_ = part;
        life_ = owner ? owner->Life() : nullptr;
        owned_ = owner != nullptr;
    }
    I* Get() const {
        if (owned_ && !(life_ && life_->alive)) return nullptr;
        return part_;
    }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    I* part_ = nullptr;
    std::shared_ptr<engine::LifeToken> life_;
    bool owned_ = false;
};

}  // namespace Mechanics
