/*
 * Fills a confirmation popup with one collectible's price, picture and translated texts, then lets
 * the base class open it. Start keeps the picture and frame sizes so that a later Open can put
 * them back before a new sprite goes in. The confirm button is set near the end from whether the
 * collectible can be bought, and a locked one names the level it needs.
 */
#include "screens/ROOT_PurchasePopup.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/Collectible.h"
#include "ui/InputManager.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

namespace {

// Gives a zero size when the image or its rect is gone.
engine::Vec2 SizeOf(const engine::Weak<engine::Image>& image) {
    engine::RectTransform* rect = image ? image->gameObject()->GetRectTransform() : nullptr;
    return rect ? rect->SizeDelta() : engine::Vec2{};
}

void Resize(const engine::Weak<engine::Image>& image, engine::Vec2 size) {
    if (engine::RectTransform* rect = image ? image->gameObject()->GetRectTransform() : nullptr) rect->SetSizeDelta(size);
}

}  // namespace

void ROOT_PurchasePopup::Start() {
    ConfirmationPopup::Start();
    // Only the first call records: a later one could read sizes that have changed since.
    if (sizesRecorded_) return;
    sizesRecorded_ = true;
    nativeImageSize = SizeOf(image);
    nativeFrameSize = SizeOf(imageFrame);
}

void ROOT_PurchasePopup::ToggleCurrency() {
    if (engine::GameObject* icon = premiumCurrencyIcon.Get()) icon->SetActive(isCollectiblePurchase);
    if (engine::GameObject* icon = coinIcon.Get()) icon->SetActive(!isCollectiblePurchase);
}

void ROOT_PurchasePopup::Open(Collectible* collectible, std::function<void()> onConfirm, std::function<void()> onDecline,
                              bool setOnTop) {
    if (!collectible) return;
    isCollectiblePurchase = true;
    ToggleCurrency();
    if (engine::Text* cost = costLabel.Get()) cost->text = std::to_string(collectible->Price());
    if (engine::Text* description = descriptionText.Get()) description->gameObject()->SetActive(true);
    if (engine::Text* comingSoon = comingSoonDesc.Get()) comingSoon->gameObject()->SetActive(false);
    // Skipped until Start has run, for the native sizes would still be zero and shrink both images
    // to nothing.
    if (sizesRecorded_) {
        Resize(image, nativeImageSize);
        Resize(imageFrame, nativeFrameSize);
    }
    if (engine::Image* picture = image.Get()) picture->sprite = collectible->PurchaseImage();

    std::string confirm = ROOT_LangManager::Translate("PURCHASE");
    const std::string cancel = ROOT_LangManager::Translate("CANCEL");
    // An unmet level requirement replaces the confirm caption: the [levelName] marker gives way to
    // the level's visible number, or to the value of RequiredLevel itself without a profile.
    if (!collectible->RequiredLevelComplete()) {
        ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
        const std::string number = profile ? profile->GetLevelVisibleNumber(collectible->RequiredLevel()) : collectible->RequiredLevel();
        confirm = ROOT_LangManager::ReplaceInText(ROOT_LangManager::Translate("ui_collectibles_levelLocked"), "[levelName]", number);
    }
    ConfirmationPopup::Open(std::move(onConfirm), std::move(onDecline),
                            ROOT_LangManager::Translate(collectible->CollectibleName()),
                            ROOT_LangManager::Translate(collectible->CollectibleDescription()), confirm, cancel, {}, {},
                            ButtonSkinType::confirmation, ButtonSkinType::cancel, setOnTop, false);
    // Set after the base Open, so this value is the one that stays whatever that call does to the
    // button.
    if (engine::Button* button = confirmButton.Get()) button->interactable = collectible->CanBePurchased();
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
}

}  // namespace Root
