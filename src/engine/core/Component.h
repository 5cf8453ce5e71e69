#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

// A piece of behaviour or data on a GameObject. Hooks run in this order for one component:
// Awake (first time its object is active), OnEnable, Start (before its first update),
// FixedUpdate/Update/LateUpdate every frame while active and enabled, OnDisable, OnDestroy.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& GetGameObject() const { return *object_; }
    GameObject* gameObject() const { return object_; }
    Transform& GetTransform() const;
    // Kept beside the object: asked for many times a frame, and an inline call.
    World& GetWorld() const { return *world_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // The registered type name, or the C++ type's name for unregistered types.
    std::string TypeName() const;
    // How registered names are found: the registry (engine/scene) sets it when it is made,
    // since the core cannot see it. Null names the type unregistered.
    using TypeNameLookup = const std::string* (*)(const Component&);
    static void SetTypeNameLookup(TypeNameLookup lookup);

    // Frame-stepped routines owned by this component: they end when it is destroyed or its
    // object is deactivated. Starting one runs it at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

    // Every component is made here: a type that keeps a per-frame hook of this class as it
    // is never joins the world's list for that hook, instead of leaving it on its first call.
    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args);

    // --- Hooks ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Make keeps a type that does not override these off their lists. A component made
    // otherwise, or whose override it cannot see, leaves a list the first time the base
    // version runs.
    virtual void Update() { wantsUpdate_ = false; }
    virtual void LateUpdate() { wantsLateUpdate_ = false; }
    virtual void FixedUpdate() { wantsFixedUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Called after a scene or template has set this component's fields and references.
    virtual void OnFieldsLoaded() {}

    // Bits a module's types set when made, so the module's per-frame passes tell them apart
    // without a cast; each module gives the bits their meaning.
    uint32_t KindBits() const { return kindBits_; }

protected:
    void AddKindBits(uint32_t bits) { kindBits_ |= bits; }
    // For an Update that only follows the tree and the component's own fields: it is skipped,
    // keeping its place in the list, until WakeUpdate or until the world's Generation moves
    // on. A component that does so wakes itself whenever a field its Update reads is written.
    void DozeUpdate();
    void WakeUpdate();
    // Transforms cannot be disabled.
    virtual bool CanDisable() const { return true; }

private:
    friend class GameObject;
    friend class World;
    friend class Scheduler;
    friend class SceneLoader;

    // What the unload passes read comes first, beside the object's own flag.
    int updateSlot_ = -1, lateSlot_ = -1, fixedSlot_ = -1;
    int startSlot_ = -1;  // in the world's list of components waiting for Start
    // Made with the first routine: most components never run one.
    std::unique_ptr<std::vector<std::shared_ptr<RoutineState>>> routines_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyQueued_ = false;
    bool wantsUpdate_ = true, wantsLateUpdate_ = true, wantsFixedUpdate_ = true;
    GameObject* object_ = nullptr;
    World* world_ = nullptr;  // the object's, set when attached
    uint32_t kindBits_ = 0;
};

// True when T keeps the base class's version of a hook. A hook that T overrides out of reach
// reads as overridden, which only costs the old way of leaving the list on the first call.
template <class T>
inline constexpr bool kKeepsUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
template <class T>
inline constexpr bool kKeepsLateUpdate =
    requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
template <class T>
inline constexpr bool kKeepsFixedUpdate =
    requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; };
template <class T>
inline constexpr bool kKeepsStart = requires { requires std::is_same_v<decltype(&T::Start), void (Component::*)()>; };

template <class T, class... Args>
std::unique_ptr<T> Component::Make(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    Component& c = *made;
    c.wantsUpdate_ = !kKeepsUpdate<T>;
    c.wantsLateUpdate_ = !kKeepsLateUpdate<T>;
    c.wantsFixedUpdate_ = !kKeepsFixedUpdate<T>;
    // With no Start and no per-frame hook of its own, when Start runs changes nothing: the
    // component never waits in the list of those to start.
    c.started_ = kKeepsStart<T> && kKeepsUpdate<T> && kKeepsLateUpdate<T> && kKeepsFixedUpdate<T>;
    return made;
}

}  // namespace engine
