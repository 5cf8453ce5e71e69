#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "progress/PlayerReward.h"
#include "ui/Popup.h"
#include "ui/SkinTypes.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Root {

class SkinablePanel;

// The general reward popup (the UI manager's rewardPopup): a list of rewards or one
// unlockable reward, with a claim button. It records what it shows for its users and plays
// no flight itself.
class ROOT_RewardPopup : public Popup {
public:
    // --- Scene fields ---
    engine::Weak<engine::GameObject> _rewardsParent;
    engine::Weak<engine::Button> _closeButton;
    engine::Weak<engine::GameObject> _rewardObjectTemplate;  // an image and a text among its children
    engine::Weak<SkinablePanel> _headerPanel;
    engine::Weak<engine::GameObject> _backgroundPanel;
    engine::Weak<engine::GameObject> _itemBackground;  // carries a skinable image
    engine::Weak<engine::Button> _claimButton;
    engine::Weak<engine::Text> _contentHeaderText, _rewardDescription, _unlockableRewardDescription;
    PanelSkinType _AWARDpanelSkinType{};
    PanelSkinType _defaultPanelSkin{};
    // Animation controllers of the close button, by name.
    std::string _bundlePurchaseController, _closeButtonController;
    engine::Weak<engine::Animator> _rewardAnimator;  // the close button's

    std::vector<PlayerReward> currentRewards;
    bool animateRewards = true;
    int _startSiblingIndex = 0;

    using Popup::Init;
    using Popup::Open;
    using Popup::Close;

    void Start() override;
    void Close() override;
    // The back key presses the close button, or the claim button of a single reward, when it
    // may be pressed: closing past them would skip the callback that hands the reward over.
    // With neither to press (a blocked close) the key is taken and the popup stays.
    void Escape(bool& escapeHandled) override;
    virtual void Init(const std::vector<PlayerReward>& rewards, std::function<void()> onGetRewardCallback = {},
                      bool animateIncomingRewards = true);
    // One reward of an unlockable; does not run the popup base's initialisation.
    void InitUnlockable(const engine::Sprite& icon, int quantity, const std::string& unlockableName,
                        RewardType rewardType, const std::string& unlockableDescription,
                        std::function<void()> onGetRewardCallback = {}, bool animateUnlockableReward = true);
    virtual void Open(const std::string& popupTitle, const std::string& popupDescription = "",
                      bool isAwardTimeline = false, bool isSingleReward = false, bool isHeaderActive = true,
                      bool isPresentActive = true, engine::GameObject* sibling = nullptr,
                      bool isButtonBlocked = false);
    void SetStartSiblingIndex();

private:
    void PlayCloseButtonAnimation();
    // The close and claim buttons run the callback, then Close; once per opening.
    void ArmCloseButton(std::function<void()> onGetRewardCallback);
    void AddRow(const engine::Sprite& icon, const std::string& text);
    void ShowHeaderPanelParts(bool show);
};

}  // namespace Root
