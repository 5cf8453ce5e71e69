#include "story/TutorialShowSceneObject.h"

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "story/ROOT_TutorialManager.h"
#include "story/TutorialTriggerEvent.h"
#include "ui/Menu.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

ROOT_ButtonBlocker* Blocker() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    return ui ? ui->buttonBlocker.Get() : nullptr;
}

}  // namespace

void TutorialShowSceneObject::Init(const TutorialData& data, std::unique_ptr<TutorialTriggerEvent> trigger,
                                   std::function<void()> onActivation, ObjectAction handleAction, ObjectAction clearAction) {
    ROOT_Tutorial::Init(data, std::move(trigger), std::move(onActivation), std::move(handleAction), std::move(clearAction));
    FindObjectToShow(false);
}

// The tutorials are built at start-up, before the map's scene may be loaded: without the map
// menu's parent yet, the panel is looked for again when the tutorial activates, and only a
// panel missing under a parent that is there is reported.
void TutorialShowSceneObject::FindObjectToShow(bool activating) {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    Menu* map = ui ? ui->mapMenu.Get() : nullptr;
    engine::GameObject* parent = map ? map->GetGameObject().Find(TutorialObjectsParentName) : nullptr;
    if (!parent && !activating) return;
    const std::string name = _data.ObjectsToSpotlight.empty() ? std::string() : _data.ObjectsToSpotlight.front().ObjectToSelect;
    engine::GameObject* found = TryGetCloseSceneObjectFromName(parent, name);
    searched_ = true;
    if (!found) {
        ROOT_DebugManager::PromptError("Tutorial " + ID() + " couldn't find object to show specified as object to select in sheets: " + name +
                                    ". It should be direct child of " + (parent ? parent->Name() : TutorialObjectsParentName));
    } else {
        objectToShow = found;
        dynamicObject = found->GetComponent<TutorialDynamicObject>();
    }
}

void TutorialShowSceneObject::Activate() {
    if (!searched_) FindObjectToShow(true);
    if (ROOT_ButtonBlocker* blocker = Blocker()) {
        if (engine::Button* button = blocker->Button()) {
            DropButtonClick(button);
            KeepButtonClick(button, button->onClick.Add([this] { FinishCurrentEvent(); }));
        }
        blocker->Show(static_cast<engine::Button*>(nullptr));
    }
    if (engine::GameObject* object = objectToShow.Get(); object && !dynamicObject) object->SetActive(true);
}

void TutorialShowSceneObject::FinishCurrentEvent() {
    ROOT_Tutorial::FinishCurrentEvent();
    if (TutorialDynamicObject* panel = dynamicObject.Get()) panel->Hide();
    else if (engine::GameObject* object = objectToShow.Get()) object->SetActive(false);
}

// Only the blocker is this kind's to undo. It is no longer the current tutorial either: left
// current, the manager would count a tutorial active ever after and ignore the back key.
void TutorialShowSceneObject::CloseTutorial() {
    if (ROOT_TutorialManager* manager = Manager()) manager->TutorialClosed(this);
    ROOT_ButtonBlocker* blocker = Blocker();
    if (!blocker) return;
    if (blocker->blockerShown) blocker->Hide();
    if (engine::Button* button = blocker->Button()) DropButtonClick(button);
}

}  // namespace Root
