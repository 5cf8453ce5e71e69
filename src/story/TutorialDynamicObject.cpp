/*
 * Animates a panel in and out with tweens. Show resets position and scale and grows the panel,
 * then OnShowEnd fires the animator triggers. Hide shrinks it, and OnHideEnd tells the listeners,
 * puts the panel back and deactivates it.
 */
#include "story/TutorialDynamicObject.h"

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenOptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

void TutorialDynamicObject::Show(const std::string& message) {
    engine::GameObject& go = GetGameObject();
    go.SetActive(true);
    if (engine::Text* text = messageText.Get()) text->text = ROOT_LangManager::Translate(message);
    engine::Tween::Stop(&go);
    if (engine::RectTransform* rect = go.GetRectTransform()) rect->SetAnchoredPosition({startPosition.x, startPosition.y});
    // Starting from zero gives the tween to full size something to grow from, whatever scale the
    // last hide left.
    go.GetTransform().SetLocalScale({0, 0, 0});
    engine::Tween::ScaleTo(&go, engine::TweenOptions{{"scale", engine::Vec3{1, 1, 1}},
                                                     {"time", animationsTime},
                                                     {"ignoretimescale", true},
                                                     {"oncomplete", std::function<void()>([this] { OnShowEnd(); })}});
}

void TutorialDynamicObject::OnShowEnd() {
    engine::Animator* anim = animator.Get();
    if (!anim) return;
    for (const std::string& trigger : showAnimationTriggers) anim->SetTrigger(trigger);
}

void TutorialDynamicObject::Hide() {
    // A second call during a running hide is ignored, so the shrink does not start over.
    if (isHiding) return;
    isHiding = true;
    engine::GameObject& go = GetGameObject();
    // Ends a show that is still growing, so two scale tweens don't pull against each other.
    engine::Tween::Stop(&go);
    if (engine::GameObject* exit = exitTarget.Get())
        engine::Tween::MoveTo(&go, engine::TweenOptions{{"position", exit->GetTransform().Position()}, {"time", animationsTime}});
    engine::Tween::ScaleTo(&go, engine::TweenOptions{{"scale", targetExitScale},
                                                     {"time", animationsTime},
                                                     {"ignoretimescale", true},
                                                     {"oncomplete", std::function<void()>([this] { OnHideEnd(); })}});
}

void TutorialDynamicObject::OnHideEnd() {
    OnNextHide.Raise();
    // Handlers serve one hide only; whoever wants the next one must add itself again.
    OnNextHide.RemoveAll();
    engine::GameObject& go = GetGameObject();
    go.GetTransform().SetLocalPosition(startPosition);
    go.SetActive(false);
    // Cleared last, so a Hide called by an OnNextHide handler is still ignored.
    isHiding = false;
}

}  // namespace Root
