/*
 * Offers the popup its own way to show a level, using the caption, header and preview loading of
 * TM_BriefingManager so both give the same result. A caller picks the ordinary or the
 * mystery-location method; the latter also starts the preview routine on the popup. Listing the
 * preview files is a separate static helper that touches no popup state.
 */
#include "mechanics/time_management/guidance/TM_BriefingPopup.h"

#include <algorithm>
#include <filesystem>

#include "content/StoryLevelSheetData.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "mechanics/time_management/guidance/TM_BriefingManager.h"
#include "mechanics/time_management/shell/TM_ConfigManager.h"
#include "mechanics/time_management/shell/TM_UIConfig.h"
#include "screens/BriefingBonus.h"

namespace TimeManagement {

void TM_BriefingPopup::PrepareUIForLevel(const Root::StoryLevelSheetData& row, const std::string&) {
    SetLevelText(TM_BriefingManager::LevelText(row));
    ToggleMLHeader(false);
}

void TM_BriefingPopup::PrepareUIForMLLevel(const Root::StoryLevelSheetData& row, const std::string& levelId) {
    if (Root::BriefingBonus* bonus = critter.Get()) bonus->GetGameObject().SetActive(false);
    ToggleLevelText(false);
    SetMLHeaderText(TM_BriefingManager::MLHeaderText(row));
    ToggleMLHeader(true);
    if (engine::HorizontalLayoutGroup* layout = _bonusesLayoutGroup.Get()) {
        layout->SetEnabled(true);
        // Enabling the group affects only that component; its parent object is switched on as
        // well, because nothing under an inactive object is shown.
        if (engine::GameObject* parent = layout->GetGameObject().Parent()) parent->SetActive(true);
    }
    const TM_ConfigManager* config = Root::Reach<TM_ConfigManager>();
    const TM_UIConfig* ui = config ? config->UIConfig() : nullptr;
    // Without a configuration the name is empty and the routine ends with the image unchanged.
    StartRoutine(SetMinigamePreviewSpriteByMinigameName(ui ? ui->GetMinigamePreviewName(levelId) : std::string()));
}

engine::Routine TM_BriefingPopup::SetMinigamePreviewSpriteByMinigameName(std::string fileName) {
    return TM_BriefingManager::LoadPreviewInto(std::move(fileName), levelPreview);
}

std::vector<std::string> TM_BriefingPopup::GetMinigamePreviewImagesPaths() {
    std::vector<std::string> paths;
    const std::optional<std::filesystem::path> folder =
        engine::Paths::JoinInside(engine::Paths::Of(engine::World::Current()).DataFolder(), TM_BriefingManager::PREVIEWS_FOLDER);
    // The error_code overloads report failures without throwing. An error during the walk ends the
    // loop, and the paths found so far are still returned.
    std::error_code ec;
    if (!folder || !std::filesystem::is_directory(*folder, ec)) return paths;
    for (std::filesystem::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string path = it->path().string();
        // The length check keeps size() - 4 from wrapping around on a shorter path. The comparison
        // is case-sensitive, so "a.PNG" is left out.
        if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".png") == 0) paths.push_back(path);
    }
    // Directory iteration has no defined order, so sorting is what makes the list repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace TimeManagement
