#pragma once
#include <functional>
#include <string>

#include "core/Difficulty.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "framework/MechanicsEnum.h"
#include "ui/LevelRewardUIData.h"
#include "core/Reach.h"

namespace Mechanics {
class IBriefingManager;
}

namespace Root {

class ExternalPanel;
class LevelData;
class ROOT_BriefingPopup;
class ROOT_LevelData;
class ScorePanel;

// Opens the level briefing: clears the popup, has the level's mechanic place its reward
// icons and captions, wires the play button and the score panel, then opens it. One scene
// component, reached through Reach<ROOT_BriefingManager>().
class ROOT_BriefingManager : public engine::Component {
public:
    // --- Scene fields ---
    LevelRewardUIData _defaultDummyUIData;  // for a reward id the catalogue lacks
    engine::Weak<ScorePanel> externalBriefingScorePanel;  // cloned at every opening

    engine::Weak<ROOT_BriefingPopup> briefingPopup;  // the UI manager's, taken at Init
    engine::Weak<ExternalPanel> currentExternalPanel;  // of the current opening

    // Takes the UI manager's briefing popup.
    void Init();
    bool isBriefingPopupOpen() const;

    // Clears the popup, has the level's mechanic fill it, opens it and raises
    // BriefingPopupOpen. Without a recognised mechanic the popup opens empty, and neither the
    // play button nor the close action keeps what an earlier opening set.
    virtual void OpenBriefingForLevel(const std::string& levelID, Difficulty difficulty,
                                      std::function<void()> onClickCallback, std::function<void()> onBackCallback = {});
    virtual void InitPlayButton(std::function<void()> onClickCallback, const std::string& levelID);
    // The mechanic of the level's saved record; NONE, after an error, without one.
    virtual Mechanics::MechanicsEnum GetMechanicTypeByLevelID(const std::string& levelID);
    // The score panel: a copy under the popup's MainLayout with the level's description and
    // best score.
    virtual void PrepareExternalPanel(const ROOT_LevelData* rootLevelData, const std::string& levelID);

    // The first catalogue entry of that exact id, else the dummy entry after an error.
    const LevelRewardUIData& GetRewardUIDataByName(const std::string& name) const;

    // The steps of an opening; those taking a mechanic forward to its briefing manager.
    void ClearBriefingPopupUI();
    void ClearExternalPanel();
    void PrepareBriefingData(Mechanics::MechanicsEnum mechanicsKey, const std::string& levelID);
    void PreparePopupUI(Mechanics::MechanicsEnum mechanicsKey, const std::string& levelID, Difficulty difficulty,
                        std::function<void()> onClickCallback, std::function<void()> onBackCallback);
    void PreparePopupUI(Mechanics::MechanicsEnum mechanicsKey, const std::string& levelID, Difficulty difficulty);
    void PrepareAndSpawnMainRewards(Mechanics::MechanicsEnum mechanicsKey, const ROOT_LevelData* levelData,
                                    Difficulty difficulty, const std::string& levelID);
    void PrepareBonusRewards(Mechanics::MechanicsEnum mechanicsKey, const LevelData* levelData, Difficulty difficulty,
                             const std::string& levelID);
    void PrepareAdditionalRewards(Mechanics::MechanicsEnum mechanicsKey, const LevelData* levelData,
                                  Difficulty difficulty, const std::string& levelID);
    void OnBriefingOpenAction(Mechanics::MechanicsEnum mechanicsKey, const std::string& levelID);
    void OnBriefingClosedAction(Mechanics::MechanicsEnum mechanicsKey);

private:
    ROOT_BriefingPopup* Popup();
    // The briefing manager of the mechanic; null for NONE or a mechanic without one.
    static Mechanics::IBriefingManager* MechanicBriefing(Mechanics::MechanicsEnum mechanicsKey);
};

// Found in the loaded scenes; every new find is initialised, so a manager found again after its
// scene reloaded is ready.
template <>
struct Lookup<ROOT_BriefingManager> : FoundAndReady<ROOT_BriefingManager> {};

}  // namespace Root
