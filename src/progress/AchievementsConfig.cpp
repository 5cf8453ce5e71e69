/*
 * Builds the game's achievements from a sheet and keeps them supplied with saved progress. Init
 * reads the sheet, turns each row into a component on the holder through the factory registered
 * for its kind, then collects and initialises the holder's achievements. LoadAchievements later
 * hands each one its count and seen mark from the profile, and does nothing until Init has
 * finished. Kinds added through AddKind share one table with the built-in ones, so they must be
 * registered before the sheet is read.
 */
#include "progress/AchievementsConfig.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "progress/Achievement.h"
#include "progress/AchievementBeatSideObjectives.h"
#include "progress/AchievementCompleteLevel.h"
#include "progress/AchievementCompleteTutorial.h"
#include "progress/AchievementEarnCoins.h"
#include "progress/AchievementEarnCoinsForBonuses.h"
#include "progress/AchievementGetBonuses.h"
#include "progress/AchievementGetDiamonds.h"
#include "progress/AchievementGetStars.h"
#include "progress/AchievementPlayConsecutiveDays.h"
#include "progress/AchievementPurchaseAllCollectibles.h"
#include "progress/AchievementSpendPremiumCurrency.h"
#include "progress/AchievementUnlockAllStoryAchievements.h"
#include "progress/AchievementWatchCutscenes.h"
#include "progress/AchievementWinLevelsInDay.h"
#include "progress/AchievementWinLevelsInRow.h"
#include "progress/AchievementsSheet.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Root {

namespace {

using Factory = AchievementsConfig::KindFactory;

// Pairs a kind's name with a factory for T. The lambda captures nothing, so the entry can be used
// with whichever holder is passed in.
template <class T>
std::pair<const std::string, Factory> Kind(const char* name) {
    return {name, [](engine::GameObject& holder) -> Achievement* { return holder.AddComponent<T>(); }};
}

std::map<std::string, Factory, std::less<>>& Kinds() {
    // Built on the first call, not at program start, so AddKind also works when called from
    // another file's static initialiser.
    static std::map<std::string, Factory, std::less<>> kinds = {
        Kind<AchievementBeatSideObjectives>("AchievementBeatSideObjectives"),
        Kind<AchievementCompleteLevel>("AchievementCompleteLevel"),
        Kind<AchievementCompleteTutorial>("AchievementCompleteTutorial"),
        Kind<AchievementEarnCoins>("AchievementEarnCoins"),
        Kind<AchievementEarnCoinsForBonuses>("AchievementEarnCoinsForBonuses"),
        Kind<AchievementGetBonuses>("AchievementGetBonuses"),
        Kind<AchievementGetDiamonds>("AchievementGetDiamonds"),
        Kind<AchievementGetStars>("AchievementGetStars"),
        Kind<AchievementPlayConsecutiveDays>("AchievementPlayConsecutiveDays"),
        Kind<AchievementPurchaseAllCollectibles>("AchievementPurchaseAllCollectibles"),
        Kind<AchievementSpendPremiumCurrency>("AchievementSpendPremiumCurrency"),
        Kind<AchievementUnlockAllStoryAchievements>("AchievementUnlockAllStoryAchievements"),
        Kind<AchievementWatchCutscenes>("AchievementWatchCutscenes"),
        Kind<AchievementWinLevelsInDay>("AchievementWinLevelsInDay"),
        Kind<AchievementWinLevelsInRow>("AchievementWinLevelsInRow"),
    };
    return kinds;
}

}  // namespace

void AchievementsConfig::AddKind(const std::string& name, KindFactory factory) {
    // An empty factory is dropped here, because calling an empty std::function for a sheet row
    // would throw.
    if (factory) Kinds()[name] = std::move(factory);
}

bool AchievementsConfig::HasKind(const std::string& name) { return Kinds().count(name) > 0; }

void AchievementsConfig::Start() { Holder(); }

// The pointer is kept after the first call, so Start, Init and AddAchievementsFromSheet work on
// the same object whichever of them runs first.
engine::GameObject* AchievementsConfig::Holder() {
    if (!holder_) {
        holder_ = gameObject()->Child(0);
        if (!holder_) holder_ = GetWorld().CreateObject("Achievements", gameObject());
    }
    return holder_;
}

void AchievementsConfig::Init() {
    // A second run would read the sheet again and add each of its rows to the holder twice.
    if (_initialized) return;
    ReadSheet();
    // The list is a snapshot, so it is taken after the sheet's components were added; one added
    // later would be missing from it and never get its Init.
    achievements = Holder()->GetComponents<Achievement>();
    // Destroying waits for the frame's end; rows that were refused are out already.
    std::erase_if(achievements, [this](Achievement* a) { return std::find(rejected_.begin(), rejected_.end(), a) != rejected_.end(); });
    // These pointers are of no further use and would dangle once the components are destroyed.
    rejected_.clear();
    for (Achievement* achievement : achievements) achievement->Init();
    // Set last, since LoadAchievements takes it as the sign that the list is complete.
    _initialized = true;
}

void AchievementsConfig::ReadSheet() {
    // A blank name means there is no sheet and is not reported. The trimmed text serves only this
    // test; the file name below uses sheetName as written.
    if (SheetReader::Trim(sheetName).empty()) return;
    const ROOT_MainConfig* main = Reach<ROOT_MainConfig>();
    const std::string document = main ? main->mainSpreadSheetId : "";
    const std::string display = SheetReader::SheetName(document, sheetName);
    // Ids and names come from data: each must stay one plain name inside the data folder.
    const bool plain = SheetReader::IsPlainFileName(document) && SheetReader::IsPlainFileName(sheetName);
    // Document "Main" with sheet "Achievements" gives "Main/Achievements.json" under the data
    // folder.
    const auto path = plain ? engine::Paths::JoinInside(engine::Paths::Of(engine::World::Current()).DataFolder(), document + "/" + sheetName + ".json")
                            : std::nullopt;
    std::ifstream file;
    if (path) file.open(*path, std::ios::binary);
    if (!file) {
        // Read at start-up before the main sheets: the achievements subscribe once, here.
        ROOT_DebugManager::LogSheetError(display, "Achievements sheet not found", path ? path->string() : sheetName);
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The string from text.str() is gone after this statement; the sheet can still be used below
    // because its rows hold copies.
    AchievementsSheet sheet(text.str(), display);
    AddAchievementsFromSheet(sheet);
}

int AchievementsConfig::AddAchievementsFromSheet(const AchievementsSheet& sheet) {
    int added = 0;
    for (const AchievementRow& row : sheet.rows) {
        const std::string where = "Couldn't read Achievements row (" + std::to_string(row.rowNumber) + "): ";
        // The lookup is exact: a kind written with different letter case counts as unknown.
        auto kind = Kinds().find(row.kind);
        if (kind == Kinds().end()) {
            ROOT_DebugManager::LogSheetError(sheet.sheetName, where + "unknown kind", row.kind);
            continue;
        }
        // The component has to exist before its settings can be checked, because ApplySettings
        // belongs to the kind. A refused row therefore has to take its component away again.
        Achievement* achievement = kind->second(*Holder());
        achievement->title = row.title;
        achievement->description = row.description;
        achievement->stages = row.stages;
        std::string problem;
        if (!achievement->ApplySettings(row, problem)) {
            ROOT_DebugManager::LogSheetError(sheet.sheetName, where + problem, row.title);
            // Init needs this record to tell refused components from good ones while both are
            // still on the holder.
            rejected_.push_back(achievement);
            GetWorld().Destroy(achievement);
            continue;
        }
        // Only accepted rows count: of three rows, one with an unknown kind and one with refused
        // settings, the result is 1.
        ++added;
    }
    return added;
}

void AchievementsConfig::LoadAchievements() {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // Not started (switched off): no achievement to load, and every saved id would look unknown.
    if (!profile || !_initialized) return;
    const InsertionOrderedMap<std::string, int>& saved = profile->GetAchievements();
    const InsertionOrderedSet<std::string> seen = profile->GetSeenAchievements(true);
    for (Achievement* achievement : achievements) {
        auto it = saved.find(achievement->Type());
        // An achievement without a saved entry is given 0 instead of being skipped, since it may
        // still hold the count of a slot loaded before.
        achievement->LoadState(it == saved.end() ? 0 : it->second, seen.Contains(achievement->Type()));
    }
    // Counts of achievements the game no longer has stay in the save: a later version may
    // bring them back. Story achievements keep keys of their own.
    for (const auto& [key, value] : saved) {
        // Searching backwards from position 0 can match only at the very start, so this tests
        // whether the key begins with the prefix.
        if (key.rfind(ROOT_PlayerProfile::StoryAchievementPrefix, 0) == 0) continue;
        bool known = false;
        for (const Achievement* achievement : achievements) known = known || achievement->Type() == key;
        if (!known) ROOT_DebugManager::PromptWarning("Saved achievement " + key + " is not in the game; its count of " +
                                                     std::to_string(value) + " is kept");
    }
}

// Before Init the list is empty and this does nothing.
void AchievementsConfig::FixAchievements() {
    for (Achievement* achievement : achievements) achievement->Fix();
}

// Stops at the first achievement with a reward waiting; an empty list gives false.
bool AchievementsConfig::IsAnyUnclaimedAchievement() const {
    for (const Achievement* achievement : achievements)
        if (achievement->HasRewardToClaim()) return true;
    return false;
}

}  // namespace Root
