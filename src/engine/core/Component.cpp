/*
 * Implements the parts of a component that depend on its object and world: enabling, update
 * dozing, type names and routines. Changes of state are passed to the world and routines to its
 * scheduler, while a component not yet attached skips those calls.
 */
#include "engine/core/Component.h"

#include "engine/core/TypeNames.h"

#include <atomic>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::atomic<Component::TypeNameLookup> g_typeNames{nullptr};
}  // namespace

Component::Component() = default;
Component::~Component() = default;

Transform& Component::GetTransform() const { return object_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again returns here, so the world hears only of real changes.
    if (!CanDisable() || enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_ && IsAlive()) object_->GetWorld().OnComponentEnabledChanged(*this);
}

void Component::DozeUpdate() {
    if (world_) world_->DozeUpdate(*this);
}

void Component::WakeUpdate() {
    if (world_) world_->WakeUpdate(*this);
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && enabled_ && object_ && object_->ActiveInHierarchy();
}

void Component::SetTypeNameLookup(TypeNameLookup lookup) { g_typeNames = lookup; }

std::string Component::TypeName() const {
    // Loaded once, so the null test and the call use the same pointer even if the lookup is
    // replaced meanwhile.
    if (TypeNameLookup lookup = g_typeNames.load())
        if (const std::string* name = lookup(*this)) return *name;
    return UnqualifiedName(typeid(*this));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The enabled flag is not tested: a disabled component on an active object can still start
    // routines. A refused start returns an empty handle.
    if (!object_ || !IsAlive() || !object_->ActiveInHierarchy()) {
        Log::Warning("Routine not started: '" + (object_ ? object_->Name() : std::string("?")) + "' is inactive or destroyed");
        return {};
    }
    return object_->GetWorld().GetScheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (object_) object_->GetWorld().GetScheduler().Stop(handle);
}

void Component::StopAllRoutines() {
    if (object_) object_->GetWorld().GetScheduler().StopAll(this);
}

}  // namespace engine
