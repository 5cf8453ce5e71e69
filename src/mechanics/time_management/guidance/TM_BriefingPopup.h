#pragma once
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "screens/ROOT_BriefingPopup.h"

namespace engine {
class HorizontalLayoutGroup;
class Image;
}  // namespace engine

namespace Root {
class BriefingBonus;
class StoryLevelSheetData;
}  // namespace Root

namespace TimeManagement {

// The briefing popup of a time-management level, with the steps a popup that prepares
// itself takes: caption or mystery-location header, and the minigame preview.
class TM_BriefingPopup : public Root::ROOT_BriefingPopup {
public:
    engine::Weak<Root::BriefingBonus> critter, diamond, diamondML;
    engine::Weak<engine::Image> minigamePreview;
    engine::Weak<engine::HorizontalLayoutGroup> _bonusesLayoutGroup;

    // The level caption shown, the mystery-location header hidden.
    void PrepareUIForLevel(const Root::StoryLevelSheetData& row, const std::string& levelId);
    // The header instead of the caption and critter bonus, the bonus row laid out, and the
    // level's preview loading into the popup's own preview image.
    void PrepareUIForMLLevel(const Root::StoryLevelSheetData& row, const std::string& levelId);
    engine::Routine SetMinigamePreviewSpriteByMinigameName(std::string fileName);
    // Every ".png" of the previews folder, sorted; empty when the folder is missing.
    static std::vector<std::string> GetMinigamePreviewImagesPaths();
};

}  // namespace TimeManagement
