/*
 * Switches the collectibles screen and the menu's back button on and off together. Awake connects
 * both kinds of achievements button to one blocker flag, which stays set until Show or an explicit
 * deactivation clears it.
 */
#include "screens/ROOT_CollectiblesSceneManager.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "screens/CollectiblesMenu.h"
#include "screens/StoryAchievementsButton.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

void ROOT_CollectiblesSceneManager::Awake() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // Stays empty without a UI manager or when its menu is of another type; SetBackButtonActive
    // then does nothing.
    _collectiblesMenu.Reset(ui ? dynamic_cast<CollectiblesMenu*>(ui->collectiblesMenu.Get()) : nullptr);
    for (const auto& weak : _storyAchievementsButtons)
        if (engine::Button* button = weak.Get())
            button->onClick.Add(this, [this] { ActivateCollectiblesButtonsBlocker(); });
    for (StoryAchievementsButton* button : GetGameObject().GetComponentsInChildren<StoryAchievementsButton>(true))
        button->ButtonClicked.Add(this, [this] { ActivateCollectiblesButtonsBlocker(); });
}

void ROOT_CollectiblesSceneManager::SetBackButtonActive(bool active) {
    CollectiblesMenu* menu = _collectiblesMenu.Get();
    if (engine::Button* back = menu ? menu->BackButton() : nullptr) back->gameObject()->SetActive(active);
}

void ROOT_CollectiblesSceneManager::Show() {
    GetGameObject().SetActive(true);
    SetBackButtonActive(true);
    hidden_ = false;
    collectiblesButtonsBlocker_ = false;
}

void ROOT_CollectiblesSceneManager::Hide() {
    // Set before the object is switched off, so code run by the deactivation already reads
    // Hidden() as true.
    hidden_ = true;
    GetGameObject().SetActive(false);
    SetBackButtonActive(false);
}

}  // namespace Root
