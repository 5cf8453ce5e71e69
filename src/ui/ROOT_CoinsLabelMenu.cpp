/*
 * Writes the premium currency amount into the menu's label, either read from the resources manager
 * or given by the caller.
 */
#include "ui/ROOT_CoinsLabelMenu.h"

#include <string>

#include "core/Reach.h"
#include "progress/ROOT_ResourcesManager.h"
#include "ui/Text.h"

namespace Root {

void ROOT_CoinsLabelMenu::UpdateCoinsCountFromSave() {
    ROOT_ResourcesManager* resources = Reach<ROOT_ResourcesManager>();
    // Without a resources manager the label shows 0.
    UpdateCoinsCount(resources ? resources->GetResourceValueByName(ROOT_ResourcesManager::PREMIUM_CURRENCY) : 0);
}

void ROOT_CoinsLabelMenu::UpdateCoinsCount(int count) {
    if (Text* label = coinsCount.Get()) label->text = std::to_string(count);
}

void ROOT_CoinsLabelMenu::Disable(std::function<void()> onFinish) {
    ROOT_BackButtonMenu::Disable(std::move(onFinish));
    // Clears the press guard as soon as the base call returns, without waiting for onFinish;
    // otherwise OnClick would ignore presses at the next showing.
    BackActionFinished();
}

}  // namespace Root
