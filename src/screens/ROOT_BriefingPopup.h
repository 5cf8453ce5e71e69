#pragma once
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
    std::vector<engine::Weak<BriefingStar>> _stars = std::vector<engine::Weak<BriefingStar>>(3);  // filled in the scene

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

    // Once, from the map menu's initialisation.
    void Init() override;
    // Input is back: the currency counter is refreshed too.
    void OnViewReturn() override;
    // Wires the close buttons.
    void Start() override;
    // The close action runs after a close that did close, then the level is forgotten.
    void Close() override;
    void OnOpenAnimationFinish() override {}
    // Refreshes the currency canvas.
    void Refresh() override;
    // The return button answers onBackCallback when one is given (else it keeps what it
    // had); onCloseCallback, when given, becomes the close action.
    virtual void Open(const std::string& levelID, std::function<void()> onClickCallback,
                      std::function<void()> onBackCallback, std::function<void()> onCloseCallback);
    virtual void OnStartClickCallback() {}

    // The play button runs onClickCallback, then OnStartClickCallback, once per arming.
    void InitPlayButton(std::function<void()> onClickCallback);

    // --- For the mechanics ---
    // Clone a reward icon template (a template name) into a row and list it there.
    RewardPlaceHolder* SpawnMainReward(const std::string& rewardTemplate);
    RewardPlaceHolder* SpawnBonusReward(const std::string& rewardTemplate);
    RewardPlaceHolder* SpawnAdditionalReward(const std::string& rewardTemplate);
    // A missing template is reported and gives a placeholder on an inactive object, shown
    // nowhere.
    RewardPlaceHolder* SpawnReward(const std::string& rewardTemplate, engine::GameObject* parent);
    void ToggleBonusRewardParent(bool show);
    void ToggleAdditionalRewardParent(bool show);
    void ToggleLevelPreview(bool show);
    void SetLevelText(const std::string& val);
    void ToggleLevelText(bool show);
    void SetMLHeaderText(const std::string& val);
    void ToggleMLHeader(bool show);
    void SetLevelPreviewSprite(const engine::Sprite& sprite);

    // 2 hides the third star; 1 moves the first to the second's place and hides the others.
    void SetAmountOfStarsOnNavbar(int starsAmount);
    // Destroys every reward icon and the external panel object.
    void ClearUI();
    void ClearAllRewardsObjects();
    static void ClearRewardPlaceHolderList(std::vector<engine::Weak<RewardPlaceHolder>>& list);
    virtual void RefreshBriefingStars() {}
    virtual void ToggleBriefingContext(bool /*show*/) {}

private:
    RewardPlaceHolder* SpawnInto(std::vector<engine::Weak<RewardPlaceHolder>>& list, const std::string& rewardTemplate,
                                 engine::GameObject* parent);
    void RebuildRowsLayout();

    std::string currentlyShownLevelID_;
    bool playPressed_ = false;
};

}  // namespace Root
