#include "screens/StoryAchievementsButton.h"

#include "core/IAppRoot.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "ui/InputEnums.h"

namespace Root {

void StoryAchievementsButton::Awake() {
    if (_clickCallback.Get()) return;
    _clickCallback.Reset(GetComponent<ClickCallback>());
    if (ClickCallback* callback = _clickCallback.Get()) {
        action_ = ClickCallback::MakeAction([this] { OnClick(); });
        callback->AddAction(ActionButtonEventType::ButtonUp, action_);
        // On a canvas no collider takes the tap: the object's own button hands its click on as
        // a press and a release, as a tap on a world object would.
        if (engine::Button* button = GetComponent<engine::Button>()) {
            engine::Weak<ClickCallback> target(callback);
            button->onClick.Add(this, [target] {
                if (ClickCallback* c = target.Get()) c->Click(ActionButtonEventType::ButtonDown, {});
                if (ClickCallback* c = target.Get()) c->Click(ActionButtonEventType::ButtonUp, {});
            });
        }
    }
}

void StoryAchievementsButton::OnClick() {
    ButtonClicked.Raise();
    // A second release while the screen change runs is dropped by the app root.
    if (IAppRoot* app = Reach<IAppRoot>()) app->LoadStoryAchievements();
}

}  // namespace Root
