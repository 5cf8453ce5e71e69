/*
 * Ties a tutorial to one popup: Init looks the popup up by the tutorial's Parameter, and
 * GetObjectToSelect later searches only inside that popup.
 */
#include "story/ROOT_TutorialShowOnPopup.h"

#include "core/Extensions.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "story/TutorialTriggerEvent.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

void ROOT_TutorialShowOnPopup::Init(const TutorialData& data, std::unique_ptr<TutorialTriggerEvent> trigger,
                                    std::function<void()> onActivation, ObjectAction handleAction, ObjectAction clearAction) {
    // Must run before the lookup, which reads _data and not the data argument.
    ROOT_Tutorial::Init(data, std::move(trigger), std::move(onActivation), std::move(handleAction), std::move(clearAction));
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    targetPopup = ui ? ui->GetPopupByName(_data.Parameter) : nullptr;
    // A missing UI manager and an unknown popup name give the same message, and set-up carries on
    // with an empty target.
    if (!targetPopup) ROOT_DebugManager::PromptError("Could not find popup with name - " + _data.Parameter);
}

engine::GameObject* ROOT_TutorialShowOnPopup::GetObjectToSelect(const std::string& name) {
    Popup* popup = targetPopup.Get();
    // Null both when Init found no popup and when the popup has gone since.
    return popup ? Extensions::FindObjectByName(popup->GetGameObject(), name) : nullptr;
}

}  // namespace Root
