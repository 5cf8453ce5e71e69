/*
 * Plays a scale punch on an object through a named tween, so that a new pulse can find and replace
 * a running one.
 */
#include "mechanics/gameplay/VFXManager.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Common {

std::string VFXManager::PulseTweenName(const engine::GameObject& object) { return object.Name() + "pulseTween"; }

void VFXManager::DoPulse(engine::GameObject* object, const std::string& completeMethod, engine::GameObject* completeTarget,
                         float time, float pulseX, float pulseY) {
    if (!object) return;
    const std::string name = PulseTweenName(*object);
    engine::Tween::StopByName(object, name);
    // Must follow the stop: a pulse cut off at scale 1.1 would otherwise become the base of the
    // next, and repeated pulses would drift in size.
    object->GetTransform().SetLocalScale({1, 1, 1});
    engine::TweenOptions options{{"amount", engine::Vec3{pulseX, pulseY, 0}}, {"time", time}, {"name", name}};
    if (!completeMethod.empty()) options.Set("oncomplete", completeMethod);
    if (completeTarget) options.Set("oncompletetarget", engine::Weak<engine::GameObject>(completeTarget));
    engine::Tween::PunchScale(object, options);
}

}  // namespace Common
