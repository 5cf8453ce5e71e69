#include "progress/Achievement.h"

#include <filesystem>

#include "content/ROOT_StreamingAssetsManager.h"
#include "content/SheetReader.h"
#include "engine/core/World.h"

namespace Root {

const std::string& Achievement::AchievementStage::AchievementsIconsDirectory() {
    static const std::string directory = (std::filesystem::path("Art") / "Achievements" / "AchievementsPremium").string();
    return directory;
}

std::optional<engine::Sprite> Achievement::AchievementStage::LoadIcon() const {
    engine::World* world = engine::World::CurrentOrNull();
    ROOT_StreamingAssetsManager* assets = world ? world->FindObjectOfType<ROOT_StreamingAssetsManager>() : nullptr;
    if (!assets) return std::nullopt;
    const float size = static_cast<float>(AchievementIconSize);
    return assets->LoadSpriteFromFileBytes(AchievementsIconsDirectory(), iconFileName, {size, size});
}

std::string Achievement::TrimmedTitle() const { return SheetReader::Trim(title); }

}  // namespace Root
