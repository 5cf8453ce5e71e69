#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "framework/BaseBriefingManager.h"

namespace engine {
class Image;
}

namespace Root {
class StoryLevelSheetData;
}

namespace TimeManagement {

// The mechanic's part of a level briefing: a star slot per star of the level, the critter
// and crown slots, each lit and skinned by the difficulty it was earned at, and the level
// caption; a mystery-location level shows its header and its minigame's preview instead.
class TM_BriefingManager : public Mechanics::BaseBriefingManager {
public:
    // The reward displays of the UI configuration the slots are made from.
    static inline const std::string STAR_REWARD_ID = "Star";
    static inline const std::string CRITTER_REWARD_ID = "Critter";
    static inline const std::string OBJECTIVE_REWARD_ID = "Objective";
    // Under the streaming-assets path.
    static inline const std::string PREVIEWS_FOLDER = "Art/MinigamePreviews";
    // The texture a preview starts as; the picture's own size replaces it.
    static inline const engine::Vec2 MinigamePreviewSpriteSize{426, 300};

    // Receives a mystery-location level's preview picture.
    engine::Weak<engine::Image> levelPreview;

    Mechanics::RewardPlaceHolders PrepareAndSpawnMainRewards(const Root::ROOT_LevelData* levelData,
                                                             Root::ROOT_BriefingPopup& popup, Root::Difficulty difficulty,
                                                             const std::string& levelId) override;
    Mechanics::RewardPlaceHolders PrepareAndSpawnBonusRewards(const Root::LevelData* levelData,
                                                              Root::ROOT_BriefingPopup& popup, Root::Difficulty difficulty,
                                                              const std::string& levelId) override;
    // One blank slot placed nowhere: the mechanic has no additional rewards.
    Mechanics::RewardPlaceHolders PrepareAndSpawnAdditionalRewards(const Root::LevelData* levelData,
                                                                   Root::ROOT_BriefingPopup& popup,
                                                                   Root::Difficulty difficulty,
                                                                   const std::string& levelId) override;
    // The core arms the play button itself and never asks.
    void PreparePlayButton(std::function<void()> onClick) override;
    // The caption, or the mystery-location header and preview; an undeclared level only warns.
    void PreparePopupUI(Root::ROOT_BriefingPopup& popup, const std::string& levelId, Root::Difficulty difficulty,
                        std::function<void()> onClick, std::function<void()> onBack) override;
    void OnBriefingOpenAction(const std::string& levelId) override;
    void OnBriefingClosedAction() override;

    void PrepareUIForMLLevel(Root::ROOT_BriefingPopup& popup, const Root::StoryLevelSheetData& row,
                             const std::string& levelId);
    // Reads the preview file and puts its picture on levelPreview.
    engine::Routine SetMinigamePreviewSpriteByMinigameName(std::string fileName);
    // The preview picture read at once; none for a blank name or a file that is not there.
    std::optional<engine::Sprite> GetMinigamePreview(const std::string& fileName) const;

    // Reads fileName from the previews folder and, when it is a picture, sets it on target;
    // a failed read or a file that is no picture leaves target as it was, silently.
    static engine::Routine LoadPreviewInto(std::string fileName, engine::Weak<engine::Image> target);
    // The mystery-location header: the translation of "mysteryLocation", a blank, the number.
    static std::string MLHeaderText(const Root::StoryLevelSheetData& row);
    // The caption: the translation of "level", a blank, the number.
    static std::string LevelText(const Root::StoryLevelSheetData& row);
    // The level's row of the main spreadsheet's story levels; null when not declared.
    static const Root::StoryLevelSheetData* StoryLevelRow(const std::string& levelId);

private:
    engine::Weak<Root::RewardPlaceHolder> blankSlot_;
};

}  // namespace TimeManagement
