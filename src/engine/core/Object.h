#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Weak.h"

namespace engine {

class World;

// Base of everything a scene holds. Carries the liveness token that Weak<T> and owned
// event subscriptions test.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    uint64_t InstanceId() const { return instanceId_; }
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

protected:
    void MarkDead() { life_->alive = false; }
    std::string name_;

private:
    std::shared_ptr<LifeToken> life_;
    uint64_t instanceId_;
};

// True when the pointer is set and the object is not destroyed.
inline bool Alive(const Object* o) { return o && o->IsAlive(); }

}  // namespace engine
