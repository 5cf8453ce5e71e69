#include "screens/StoryAchievementsButton.h"

#include "core/IAppRoot.h"
#include "engine/core/GameObject.h"
#include "ui/InputEnums.h"

namespace Root {

void StoryAchievementsButton::Awake() {
    if (_clickCallback.Get()) return;
    _clickCallback.Reset(GetComponent<ClickCallback>());
    if (ClickCallback* callback = _clickCallback.Get()) {
        action_ = ClickCallback::MakeAction([this] { OnClick(); });
        callback->AddAction(ActionButtonEventType::ButtonUp, action_);
    }
}

void StoryAchievementsButton::OnClick() {
    ButtonClicked.Raise();
    // A second release while the screen change runs is dropped by the app root.
    if (IAppRoot* app = IAppRoot::Current()) app->LoadStoryAchievements();
}

}  // namespace Root
