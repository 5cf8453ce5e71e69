/*
 * Describes the animation components to the global ComponentRegistry, tying names to members so
 * that other code can reach them by name. RegisterAnimationComponents runs the three groups in
 * turn and needs Renderer registered before it, since the skeleton type builds on that.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TweenOnStart.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {

// speed and updateMode go through accessor pairs: speed is handed over as a float, and the mode,
// an enum, as text.
void RegisterAnimatorComponents(ComponentRegistry& r) {
    r.Register<AnimEventReceivers>("AnimEventReceivers");
    r.Register<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Property<float>("speed", [](const Animator& a) { return static_cast<float>(a.speed); },
                         [](Animator& a, float v) { a.speed = v; })
        .Property<std::string>(
            "updateMode",
            [](const Animator& a) { return std::string(a.updateMode == Animator::UpdateMode::UnscaledTime ? "unscaledTime" : "normal"); },
            [](Animator& a, const std::string& v) {
                // Text other than "unscaledTime", the empty string included, gives normal time,
                // and no error is raised.
                a.updateMode = v.compare("unscaledTime") == 0 ? Animator::UpdateMode::UnscaledTime : Animator::UpdateMode::Normal;
            });
}

void RegisterSkeletonComponents(ComponentRegistry& r) {
    // Renderer (sorting layer and order) is registered by the rendering module first.
    r.Register<SkeletonAnimation>("SkeletonAnimation")
        .Base<Renderer>()
        .Field("skeleton", &SkeletonAnimation::skeleton)
        .Field("animation", &SkeletonAnimation::animation)
        .Field("loop", &SkeletonAnimation::loop)
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Field("unscaledTime", &SkeletonAnimation::unscaledTime)
        .Field("showLabel", &SkeletonAnimation::showLabel);
}

// The strings, not the C++ member names, are what FindField looks up, so a member can be renamed
// while its string stays.
void RegisterTweenComponents(ComponentRegistry& r) {
    r.Register<TweenOnStart>("TweenOnStart")
        .Field("kind", &TweenOnStart::kind)
        .Field("vector", &TweenOnStart::vector)
        .Field("value", &TweenOnStart::value)
        .Field("color", &TweenOnStart::color)
        .Field("points", &TweenOnStart::points)
        .Field("time", &TweenOnStart::time)
        .Field("delay", &TweenOnStart::delay)
        .Field("easetype", &TweenOnStart::easetype)
        .Field("looptype", &TweenOnStart::looptype)
        .Field("islocal", &TweenOnStart::islocal);
}

}  // namespace

void RegisterAnimationComponents() {
    auto& r = ComponentRegistry::Global();
    RegisterAnimatorComponents(r);
    RegisterSkeletonComponents(r);
    RegisterTweenComponents(r);
}

}  // namespace engine
