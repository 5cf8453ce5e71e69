#pragma once
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Root {

class BriefingStar;
class RewardPlaceHolder;

// The level briefing: its caption or mystery-location header, three rows of reward icons,
// the score panel and the play button. Each opening rebuilds it; the level's mechanic fills
// it through the operations marked "mechanics".
class ROOT_BriefingPopup : public Popup {
public:
    // --- Scene fields ---
    engine::Weak<engine::Text> MLHeader;
    engine::Weak<engine::Text> levelNumber;
    engine::Weak<engine::Text> contentHeaderText;
    engine::Weak<engine::GameObject> starsLayout;
    engine::Weak<engine::Button> playButton;
    engine::Weak<engine::GameObject> MainLayout;  // the score panel is cloned under it
    engine::Weak<engine::GameObject> levelRewardsMainParent;
    engine::Weak<engine::GameObject> mainRewardsParent, bonusRewardsParent, additionalRewardsParent;
    engine::Weak<engine::Image> levelPreview;
    std::string _levelType;
    engine::Weak<engine::GameObject> _multiplayerPlaceForScore;
    std::array<engine::Weak<BriefingStar>, 3> _stars;

    // --- State ---
    bool _initialized = false;
    std::vector<engine::Weak<RewardPlaceHolder>> _mainRewards, _bonusRewards, _additionalRewards;
    engine::Weak<engine::GameObject> _externalPanelObject;  // destroyed with ClearUI
    std::function<void()> _onCloseAction;                   // runs after the popup closes

    // The level shown; empty while closed.
    const std::string& CurrentlyShownLevelID() const { return currentlyShownLevelID_; }
    void SetCurrentlyShownLevelID(std::string levelID) { currentlyShownLevelID_ = std::move(levelID); }

    using Popup::Open;
    using Popup::Close;

    void Init() override {}          // TODO(rewards)
    void OnViewReturn() override {}  // TODO(rewards)
    // Wires the close buttons.
    void Start() override {}  // TODO(rewards)
    void Close() override {}  // TODO(rewards)
    void OnOpenAnimationFinish() override {}
    // Refreshes the currency canvas.
    void Refresh() override {}  // TODO(rewards)
    virtual void Open(const std::string& /*levelID*/, std::function<void()> /*onClickCallback*/,
                      std::function<void()> /*onBackCallback*/, std::function<void()> /*onCloseCallback*/) {
    }  // TODO(rewards)
    virtual void OnStartClickCallback() {}

    // The play button runs onClickCallback, then OnStartClickCallback; nothing else.
    void InitPlayButton(std::function<void()> /*onClickCallback*/) {}  // TODO(rewards)

    // --- For the mechanics ---
    // Clone a reward icon template (a template name) into a row and list it there.
    RewardPlaceHolder* SpawnMainReward(const std::string& /*rewardTemplate*/) { return nullptr; }        // TODO(rewards)
    RewardPlaceHolder* SpawnBonusReward(const std::string& /*rewardTemplate*/) { return nullptr; }       // TODO(rewards)
    RewardPlaceHolder* SpawnAdditionalReward(const std::string& /*rewardTemplate*/) { return nullptr; }  // TODO(rewards)
    // A missing template is reported and gives a placeholder outside every row, not shown.
    RewardPlaceHolder* SpawnReward(const std::string& /*rewardTemplate*/, engine::GameObject* /*parent*/) {
        return nullptr;  // TODO(rewards)
    }
    void ToggleBonusRewardParent(bool /*show*/) {}       // TODO(rewards)
    void ToggleAdditionalRewardParent(bool /*show*/) {}  // TODO(rewards)
    void ToggleLevelPreview(bool /*show*/) {}            // TODO(rewards)
    void SetLevelText(const std::string& /*val*/) {}      // TODO(rewards)
    void ToggleLevelText(bool /*show*/) {}               // TODO(rewards)
    void SetMLHeaderText(const std::string& /*val*/) {}   // TODO(rewards)
    void ToggleMLHeader(bool /*show*/) {}                // TODO(rewards)
    void SetLevelPreviewSprite(const engine::Sprite& /*sprite*/) {}  // TODO(rewards)

    // 2 hides the third star; 1 moves the first to the second's place and hides the others.
    void SetAmountOfStarsOnNavbar(int /*starsAmount*/) {}  // TODO(rewards)
    // Destroys every reward icon and the external panel object.
    void ClearUI() {}                 // TODO(rewards)
    void ClearAllRewardsObjects() {}  // TODO(rewards)
    static void ClearRewardPlaceHolderList(std::vector<engine::Weak<RewardPlaceHolder>>& /*list*/) {}  // TODO(rewards)
    virtual void RefreshBriefingStars() {}
    virtual void ToggleBriefingContext(bool /*show*/) {}

private:
    std::string currentlyShownLevelID_;
};

}  // namespace Root
