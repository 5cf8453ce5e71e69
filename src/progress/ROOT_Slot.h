#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/Difficulty.h"
#include "core/InsertionOrderedSet.h"
#include "core/InsertionOrderedMap.h"
#include "progress/LevelData.h"
#include "progress/ROOT_Resources.h"
#include "core/SaveJson.h"

namespace Root {

// One player's whole progress; saved as one JSON text per slot (SlotJsonConverter).
// Level entries keep the StoryLevels row order, which the profile relies on.
class ROOT_Slot : public std::enable_shared_from_this<ROOT_Slot> {
public:
    using LevelsMap = InsertionOrderedMap<std::string, std::shared_ptr<LevelData>>;

    // A null name gives the default player name ("#blank_slot_name"). Adds one level entry per loaded StoryLevels row.
    explicit ROOT_Slot(const std::optional<std::string>& name = std::nullopt);

    // Adds the level's entry with the record of its mechanic; a level whose mechanic cannot be
    // told is reported and left out. Returns whether an entry was added.
    bool AddNewStoryLevelToSave(const std::string& levelId);
    std::string Serialize() const;
    // Right after a slot was read back: level list, then conversion.
    void UpdateData();
    void UpdateLevelDatas();
    void UseConverters();

    Difficulty GetDifficulty() const { return static_cast<Difficulty>(difficulty); }
    void SetDifficulty(Difficulty value) { difficulty = static_cast<int>(value); }

    std::string saveVersion = CONSTANTS::defaultSaveVersion;
    std::string playerName;
    InsertionOrderedMap<std::string, int> achievements;
    InsertionOrderedMap<std::string, int> achievementsStageRewardsTaken;
    InsertionOrderedSet<std::string> seenAchievements;
    InsertionOrderedSet<std::string> unlockedAchievements;
    ROOT_Resources resources;
    LevelsMap levelsDatas;
    std::optional<std::string> lastPlayedLevel;
    bool showHints = true;
    bool playMusic = true;
    bool playSound = true;

protected:
    friend class SlotJsonConverter;
    int difficulty = static_cast<int>(Difficulty::Medium);  // saved as "Difficulty"

public:
    bool showEventTutorials = true;
    InsertionOrderedMap<std::string, std::string> seenItems;
    std::vector<std::string> seenUITutorials;
    bool showTutorial = false;
    InsertionOrderedSet<std::string> discoveredLocations;
    int premiumCurrency = 0;
    InsertionOrderedSet<std::string> purchasedCollectibles;
    int isIntroWatched = 0;  // 0 not watched, 1 skipped, 2 to the end
    int isOutroWatched = 0;
    float soundVolume = 0.5f;
    float musicVolume = 0.5f;
    int completedLevelObjectives = 0;
    int academyDevelopmentLevel = 1;
    std::string avatarId = "default_avatar";

private:
    std::shared_ptr<LevelData> MakeLevelEntry(const std::string& levelId) const;
};

}  // namespace Root
