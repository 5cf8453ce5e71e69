/*
 * Shows a list of rewards or one unlockable reward and runs the caller's callback when the player
 * takes it. Init or InitUnlockable comes first: it rebuilds the rows, records the rewards and
 * binds both buttons. Open then sets the texts, header skin, button state and place among the
 * siblings. The close and claim buttons share one handler, and Escape raises the same click, so
 * the callback runs before Close. Close also disables the button animator that the init step
 * enabled.
 */
#include "screens/ROOT_RewardPopup.h"

#include <utility>

#include "core/Extensions.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/RewardRow.h"
#include "ui/Image.h"
#include "ui/ROOT_LangManager.h"
#include "ui/SkinableImage.h"
#include "ui/SkinablePanel.h"

namespace Root {

namespace {

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void ROOT_RewardPopup::Start() {
    Popup::Start();
    // Open goes back to this skin, so it has to be read before an award skin replaces it.
    if (SkinablePanel* panel = _headerPanel.Get()) _defaultPanelSkin = panel->skinType;
    if (engine::Animator* own = Animator()) own->SetEnabled(false);
    // SetStartSiblingIndex returns the popup to this place after an Open has moved it next to a
    // sibling.
    _startSiblingIndex = gameObject()->SiblingIndex();
}

void ROOT_RewardPopup::ShowHeaderPanelParts(bool show) {
    SkinablePanel* panel = _headerPanel.Get();
    if (!panel) return;
    if (Image* background = panel->background.Get()) background->gameObject()->SetActive(show);
    if (Image* frame = panel->frame.Get()) frame->gameObject()->SetActive(show);
}

void ROOT_RewardPopup::PlayCloseButtonAnimation() {
    engine::Button* close = _closeButton.Get();
    // Kept in a member because Close switches the same animator off again; null without a close
    // button.
    _rewardAnimator = close ? close->GetComponent<engine::Animator>() : nullptr;
    if (engine::Animator* animator = _rewardAnimator.Get()) {
        animator->SetEnabled(true);
        animator->Play("RewardPopup", -1, 0);
    }
}

void ROOT_RewardPopup::ArmCloseButton(std::function<void()> onGetRewardCallback) {
    engine::Button* close = _closeButton.Get();
    // Drops the handlers of the previous filling, whose callback would otherwise run along with
    // the new one.
    if (close) close->onClick.RemoveAll();
    if (engine::GameObject* item = _itemBackground.Get())
        if (auto* skin = item->GetComponent<SkinableImage>()) {
            skin->skinType = ImageSkinType::F2PUnlockableAward;
            skin->UIGameSkin();
        }
    // Close and claim share one action, which runs once per opening: a second click while
    // the popup closes must not grant the reward again.
    auto claim = std::make_shared<std::function<void()>>(std::move(onGetRewardCallback));
    // Both handlers hold the one callback through the shared pointer; an empty callback just
    // closes the popup.
    auto run = [this, claim] {
        if (!isOpen || IsClosing()) return;
        if (*claim) (*claim)();
        Close();
    };
    if (close) close->onClick.Add(this, run);
    if (engine::Button* claimButton = _claimButton.Get()) {
        claimButton->onClick.RemoveAll();
        claimButton->onClick.Add(this, run);
    }
}

void ROOT_RewardPopup::Escape(bool& escapeHandled) {
    escapeHandled = true;
    // The close button is tried first; a single reward has it non-interactable, so the press falls
    // to the claim button.
    for (engine::Button* button : {_closeButton.Get(), _claimButton.Get()})
        if (button && button->IsInteractable() && button->gameObject()->ActiveInHierarchy()) {
            button->onClick.Raise();
            return;
        }
}

void ROOT_RewardPopup::AddRow(const engine::Sprite& icon, const std::string& text) {
    RewardRow::Spawn(_rewardObjectTemplate.Get(), _rewardsParent.Get(), icon, text);
}

void ROOT_RewardPopup::Init(const std::vector<PlayerReward>& rewards, std::function<void()> onGetRewardCallback,
                            bool animateIncomingRewards) {
    Popup::Init();
    PlayCloseButtonAnimation();
    if (engine::GameObject* parent = _rewardsParent.Get()) Extensions::ClearAllChildrens(*parent);
    currentRewards = rewards;
    animateRewards = animateIncomingRewards;
    for (const PlayerReward& reward : rewards) AddRow(reward.rewardIcon, reward.rewardQuantity);
    ArmCloseButton(std::move(onGetRewardCallback));
}

void ROOT_RewardPopup::InitUnlockable(const engine::Sprite& icon, int quantity, const std::string& unlockableName,
                                      RewardType rewardType, const std::string& unlockableDescription,
                                      std::function<void()> onGetRewardCallback, bool animateUnlockableReward) {
    PlayCloseButtonAnimation();
    currentRewards = {PlayerReward{icon, std::to_string(quantity), {}, rewardType}};
    if (engine::GameObject* parent = _rewardsParent.Get()) Extensions::ClearAllChildrens(*parent);
    animateRewards = animateUnlockableReward;
    // A quantity of 3 shows as +3, while 0 or less leaves the text empty; currentRewards keeps the
    // plain number in both cases.
    AddRow(icon, quantity > 0 ? "+" + std::to_string(quantity) : std::string());
    if (engine::Text* text = _contentHeaderText.Get()) text->text = ROOT_LangManager::Translate(unlockableName);
    if (engine::Text* text = _unlockableRewardDescription.Get())
        text->text = ROOT_LangManager::Translate(unlockableDescription);
    ArmCloseButton(std::move(onGetRewardCallback));
}

void ROOT_RewardPopup::Open(const std::string& popupTitle, const std::string& popupDescription, bool isAwardTimeline,
                            bool isSingleReward, bool isHeaderActive, bool isPresentActive,
                            engine::GameObject* sibling, bool isButtonBlocked) {
    SkinablePanel* panel = _headerPanel.Get();
    // An earlier opening may have left the award skin or hidden parts behind, so both are reset
    // before this one's choices apply.
    ShowHeaderPanelParts(true);
    if (panel) panel->skinType = _defaultPanelSkin;
    SetActive(_backgroundPanel, isSingleReward);
    SetActive(_itemBackground, isSingleReward);
    if (engine::Button* claim = _claimButton.Get()) claim->gameObject()->SetActive(isSingleReward);
    engine::Button* close = _closeButton.Get();
    if (close) close->interactable = !isSingleReward;
    if (engine::Text* description = _rewardDescription.Get()) {
        description->gameObject()->SetActive(!popupDescription.empty());
        if (!popupDescription.empty()) description->text = ROOT_LangManager::Translate(popupDescription);
    }
    if (panel) {
        if (isAwardTimeline) panel->skinType = _AWARDpanelSkinType;
        // Tested after the award skin is chosen, so a None from either source hides the background
        // and frame.
        if (panel->skinType == PanelSkinType::None) ShowHeaderPanelParts(false);
        panel->UIGameSkin();
    }
    if (engine::Text* title = header.Get()) title->text = popupTitle;
    // Comes after the skin step, so a header switched off by the caller stays hidden whatever the
    // skin.
    if (!isHeaderActive) ShowHeaderPanelParts(false);
    if (sibling && sibling->Parent() == gameObject()->Parent()) {
        // With this popup at 2 and the sibling at 5, after is 6 and the popup goes to 5, because
        // the sibling drops to 4. From 7, with the sibling at 3, the sibling does not shift and
        // the popup goes to 4.
        const int after = sibling->SiblingIndex() + 1;
        const int own = gameObject()->SiblingIndex();
        // Taking this popup out first shifts the places behind it by one.
        gameObject()->SetSiblingIndex(own < after ? after - 1 : after);
    }
    // Can only lock: without isButtonBlocked the state set from isSingleReward stands.
    if (isButtonBlocked && close) close->interactable = false;
    Popup::Open();
    if (close)
        if (auto* animator = close->GetComponent<engine::Animator>()) {
            const std::string& controller = isPresentActive ? _closeButtonController : _bundlePurchaseController;
            // An empty name keeps the controller the animator already has.
            if (!controller.empty()) animator->SetController(controller);
        }
}

void ROOT_RewardPopup::SetStartSiblingIndex() { gameObject()->SetSiblingIndex(_startSiblingIndex); }

void ROOT_RewardPopup::Close() {
    Popup::Close();
    if (engine::Animator* animator = _rewardAnimator.Get()) animator->SetEnabled(false);
}

}  // namespace Root
