#pragma once
#include <functional>
#include <string>

#include "core/Difficulty.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "mechanics/framework/MechanicsEnum.h"
#include "ui/LevelRewardUIData.h"

namespace Root {

class ExternalPanel;
class LevelData;
class ROOT_BriefingPopup;
class ROOT_LevelData;
class ScorePanel;

// Opens the level briefing: clears the popup, has the level's mechanic place its reward
// icons and captions, wires the play button and the score panel, then opens it. One scene
// component, reached through Managers::BriefingManager.
class ROOT_BriefingManager : public engine::Component {
public:
    // --- Scene fields ---
    LevelRewardUIData _defaultDummyUIData;  // for a reward id the catalogue lacks
    engine::Weak<ScorePanel> externalBriefingScorePanel;  // cloned at every opening

    engine::Weak<ROOT_BriefingPopup> briefingPopup;  // the UI manager's, taken at Init
    engine::Weak<ExternalPanel> currentExternalPanel;  // of the current opening

    // Takes the UI manager's briefing popup.
    void Init() {}  // TODO(rewards)
    bool isBriefingPopupOpen() const { return false; }  // TODO(rewards)

    virtual void OpenBriefingForLevel(const std::string& /*levelID*/, Difficulty /*difficulty*/,
                                      std::function<void()> /*onClickCallback*/,
                                      std::function<void()> /*onBackCallback*/ = {}) {}  // TODO(rewards)
    virtual void InitPlayButton(std::function<void()> /*onClickCallback*/, const std::string& /*levelID*/) {
    }  // TODO(rewards)
    // The mechanic of the level's saved record; NONE, after an error, without one.
    virtual Mechanics::MechanicsEnum GetMechanicTypeByLevelID(const std::string& /*levelID*/) {
        return Mechanics::MechanicsEnum::NONE;  // TODO(rewards)
    }
    virtual void PrepareExternalPanel(const ROOT_LevelData* /*rootLevelData*/, const std::string& /*levelID*/) {
    }  // TODO(rewards)

    // The first catalogue entry of that exact id, else the dummy entry after an error.
    const LevelRewardUIData& GetRewardUIDataByName(const std::string& /*name*/) const {
        return _defaultDummyUIData;  // TODO(rewards)
    }

    // The steps of an opening; those taking a mechanic forward to its briefing manager.
    void ClearBriefingPopupUI() {}  // TODO(rewards)
    void ClearExternalPanel() {}    // TODO(rewards)
    void PrepareBriefingData(Mechanics::MechanicsEnum /*mechanicsKey*/, const std::string& /*levelID*/) {
    }  // TODO(rewards)
    void PreparePopupUI(Mechanics::MechanicsEnum /*mechanicsKey*/, const std::string& /*levelID*/,
                        Difficulty /*difficulty*/, std::function<void()> /*onClickCallback*/,
                        std::function<void()> /*onBackCallback*/) {}  // TODO(rewards)
    void PreparePopupUI(Mechanics::MechanicsEnum /*mechanicsKey*/, const std::string& /*levelID*/,
                        Difficulty /*difficulty*/) {}  // TODO(rewards)
    void PrepareAndSpawnMainRewards(Mechanics::MechanicsEnum /*mechanicsKey*/, const ROOT_LevelData* /*levelData*/,
                                    Difficulty /*difficulty*/, const std::string& /*levelID*/) {}  // TODO(rewards)
    void PrepareBonusRewards(Mechanics::MechanicsEnum /*mechanicsKey*/, const LevelData* /*levelData*/,
                             Difficulty /*difficulty*/, const std::string& /*levelID*/) {}  // TODO(rewards)
    void PrepareAdditionalRewards(Mechanics::MechanicsEnum /*mechanicsKey*/, const LevelData* /*levelData*/,
                                  Difficulty /*difficulty*/, const std::string& /*levelID*/) {}  // TODO(rewards)
    void OnBriefingOpenAction(Mechanics::MechanicsEnum /*mechanicsKey*/, const std::string& /*levelID*/) {
    }  // TODO(rewards)
    void OnBriefingClosedAction(Mechanics::MechanicsEnum /*mechanicsKey*/) {}  // TODO(rewards)
};

}  // namespace Root
