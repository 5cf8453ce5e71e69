/*
 * The animation event and the level-clear event lead to one handler, which destroys the whole game
 * object; OnDestroy then detaches the level-clear listener.
 */
#include "screens/NewItemPopup.h"

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Root {

void NewItemPopup::Awake() {
    engine::AnimEventReceivers::On(GetGameObject())
        .Add(this, "OnShowAnimationEnd", [this](const engine::AnimationEvent&) { OnShowAnimationEnd(); });
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>())
        clear_ = hub->LevelGameplayClear.Add(this, [this] { OnShowAnimationEnd(); });
}

void NewItemPopup::OnDestroy() {
    // The handle stays empty if Awake found no hub, and the hub is looked up again here.
    if (clear_)
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->LevelGameplayClear.Remove(clear_);
    clear_ = {};
}

void NewItemPopup::OnShowAnimationEnd() { GetWorld().Destroy(gameObject()); }

}  // namespace Root
