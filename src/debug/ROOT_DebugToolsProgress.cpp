// Test progress and level jumps: completing and unlocking story levels in the profile, and
// starting a level by its id or its number in the current location.
#include <algorithm>
#include <exception>
#include <set>
#include <vector>

#include "content/ROOT_LevelsHierarchy.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "content/ROOT_ScenesManager.h"
#include "core/CONSTANTS.h"
#include "core/IAppRoot.h"
#include "core/ROOT_MainConfig.h"
#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "debug/ROOT_DebugTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/SettingsStore.h"
#include "framework/IDebugManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "framework/ROOT_BalanceManager.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/ROOT_StoryLevelList.h"
#include "screens/ROOT_SettingsPopup.h"
#include "story/ROOT_Timeline.h"
#include "story/TutorialsSheet.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// The StoryLevels ids in row order; rows without an id name no level.
std::vector<std::string> SheetLevelIds() {
    // No story list loaded gives an empty vector, which the callers treat like a sheet without
    // levels.
    std::vector<std::string> ids;
    if (const auto& list = ROOT_ProgressServices::Get().storyLevels)
        for (const ROOT_StoryLevelList::Level& level : list->Levels())
            if (!level.id.empty()) ids.push_back(level.id);
    return ids;
}

// Serves the warning texts of CompleteLevels only; with no configuration at hand the texts fall
// back to a fixed name.
std::string StoryLevelsSheetName() {
    const ROOT_MainConfig* config = Reach<ROOT_MainConfig>();
    return config ? config->StoryLevelsSheetName : std::string("StoryLevels");
}

// The level hierarchy knows the id; before start-up has built it, the loaded story does.
bool LevelExists(const std::string& levelId) {
    const IAppRoot* app = Reach<IAppRoot>();
    // Once there is a hierarchy its answer is final: a "no" is not checked again against the story
    // list.
    if (const ROOT_LevelsHierarchy* hierarchy = app ? app->Hierarchy() : nullptr) return hierarchy->DoesLevelExist(levelId);
    const auto& list = ROOT_ProgressServices::Get().storyLevels;
    return list && list->FindLevel(levelId) != nullptr;
}

// Warns of the ids of one list that the other lacks; true when there were any.
bool WarnMissing(const std::vector<std::string>& ids, const std::set<std::string>& others, const std::string& warning) {
    // Gathers the missing ids in the order of the first list. With ids 1_1 and 1_2 against a set
    // holding only 1_1, the second prompt reads "Missing levels: 1_2 "; with nothing missing no
    // prompt is raised.
    std::string missing;
    for (const std::string& id : ids)
        if (!others.count(id)) missing += id + " ";
    if (missing.empty()) return false;
    ROOT_DebugManager::PromptWarning(warning, true);
    ROOT_DebugManager::PromptWarning("Missing levels: " + missing, true);
    return true;
}

// "2_7_story" -> "2_7".
std::string LocationAndNumber(const std::string& levelId) {
    const size_t first = levelId.find('_');
    if (first == std::string::npos) return levelId;
    const size_t second = levelId.find('_', first + 1);
    // An id with a single "_", such as "2_7", is already in the short form and comes back whole.
    return second == std::string::npos ? levelId : levelId.substr(0, second);
}

// The level part of an id for the jump's error: its second part, with the third when there is
// one; the launcher's level when the id has no "_".
std::string LevelPart(const std::string& levelId) {
    const size_t first = levelId.find('_');
    if (first == std::string::npos) {
        const ILevelLauncher* launcher = Reach<ILevelLauncher>();
        return launcher ? launcher->LevelID() : std::string();
    }
    // For "2_7_story" the rest is "7_story", which has no third part to cut off and is returned as
    // it is. "2_7_story_b" gives "7_story" too, and "2_7" gives "7".
    const std::string rest = levelId.substr(first + 1);
    const size_t second = rest.find('_');
    if (second == std::string::npos) return rest;
    const size_t third = rest.find('_', second + 1);
    return third == std::string::npos ? rest : rest.substr(0, third);
}

// Marks the unlock animation as played along with the unlock, so the two flags stay in step for
// levels opened from the tools. A null record is accepted, so callers pass the profile's lookup
// straight in.
void SetUnlocked(ROOT_LevelData* record) {
    if (!record) return;
    record->unlocked = true;
    record->unlockAnimationPlayed = true;
}

}  // namespace

// Supplies the timeline that SetLevelCutscenesAsWatched needs to name a cutscene kind, without any
// real cutscene being loaded. One carrier is made on first use as a child of the tools' object and
// reused while the reference still yields it; otherwise a new one is made.
ROOT_Timeline* ROOT_DebugTools::CutsceneKindCarrier() {
    if (ROOT_Timeline* carrier = cutsceneKindCarrier_.Get()) return carrier;
    engine::GameObject* holder = GetWorld().CreateObject("CutsceneKindCarrier", &GetGameObject());
    // Switched off before the component is added, so the timeline is never attached to an active
    // object.
    holder->SetActive(false);
    cutsceneKindCarrier_.Reset(holder->AddComponent<ROOT_Timeline>());
    return cutsceneKindCarrier_.Get();
}

// Records both the intro and the outro of a level as watched. The profile is handed the timeline
// rather than a kind, so the type has to be written before each call; the timeline is left as an
// Outro afterwards. Does nothing without a timeline or a profile.
void ROOT_DebugTools::SetLevelCutscenesAsWatched(const std::string& levelID, ROOT_Timeline* timeline) {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!timeline || !profile) return;
    timeline->timelineType = ROOT_TimelineData::TimelineType::Intro;
    profile->SetCutsceneAsWatched(levelID, timeline, 1, 1);
    timeline->timelineType = ROOT_TimelineData::TimelineType::Outro;
    profile->SetCutsceneAsWatched(levelID, timeline, 1, 1);
}

// Completes the levels before the target and unlocks the target, or completes every saved level
// when unlockAll is set. Returns false, with no level changed, when there is no profile, the
// target is unknown, or the saved levels and the story sheet disagree. With saved levels 1_1 to
// 1_4 in that order and target 1_3, levels 1_1 and 1_2 are completed, 1_3 is only unlocked and 1_4
// is not touched.
bool ROOT_DebugTools::CompleteLevels(const std::string& nextLevelName, bool unlockAll) {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return false;
    // A reference into the profile, while the ids are copied out below: the completing loop walks
    // the copy, so it does not depend on the map staying unchanged while the profile is written
    // to.
    ROOT_Slot::LevelsMap& records = profile->AllLevelsDatas();
    std::vector<std::string> savedIds;
    for (const auto& [id, record] : records) savedIds.push_back(id);
    const std::vector<std::string> sheetIds = SheetLevelIds();

    std::string target = nextLevelName;
    if (unlockAll) {
        // With unlockAll the passed name is ignored, and the target does not end the loop further
        // down.
        target = sheetIds.empty() ? std::string() : sheetIds.back();
    } else if (!LevelExists(nextLevelName)) {
        // The control panel shows it; the console keeps it too.
        LogWarning("Couldn't find level ID " + nextLevelName);
        return false;
    }

    const std::string sheetName = StoryLevelsSheetName();
    // Both directions are checked before either result is tested, so one run reports the gaps of
    // both lists.
    const bool savedMissing = WarnMissing(savedIds, {sheetIds.begin(), sheetIds.end()},
                                          "Not all levels in LevelDatas are in " + sheetName);
    const bool sheetMissing = WarnMissing(sheetIds, {savedIds.begin(), savedIds.end()},
                                          "Not all levels in " + sheetName + " are in LevelDatas!");
    if (savedMissing || sheetMissing) {
        // The lists are emptied; the "LOG" popup the prompts opened keeps showing them.
        timelineErrorLog().clear();
        warningLog().clear();
        errorLog().clear();
        ShowDebugScreen(false);
        return false;
    }

    // Done before the loop, so the balance is initialised by the time the reward hooks run, and
    // not initialised a second time if it already was.
    if (ROOT_BalanceManager* balance = Reach<ROOT_BalanceManager>(); balance && !balance->Initialized) balance->Init();

    const std::string previous = profile->GetPreviousLevel(target);
    auto unlockTarget = [&] {
        // A target without a saved record is left alone, so the current level is not moved to an
        // id the profile does not hold.
        if (target.empty() || !records.count(target)) return;
        profile->CurrentLevel(target);
        SetUnlocked(profile->GetLevelData(target));
    };
    // Up to the first level there is nothing before it to complete.
    if (!unlockAll && previous.empty()) {
        unlockTarget();
        return true;
    }

    std::vector<std::string> order = savedIds;
    // Compared by the profile's level number, since as plain text "1_10" would come before "1_2".
    // Levels with equal numbers keep the order they had in the map.
    std::stable_sort(order.begin(), order.end(), [&](const std::string& a, const std::string& b) {
        return profile->GetLevelNumber(a) < profile->GetLevelNumber(b);
    });
    // The loop switches the current mechanic for each level it completes, so the one in use is
    // kept here and put back after the loop.
    const Mechanics::MechanicsEnum remembered = Mechanics::MechanicsConnector::CurrentMechanicsType();
    for (const std::string& id : order) {
        ROOT_LevelData* record = profile->GetLevelData(id);
        // A level an earlier run finished keeps its rewards and raises nothing again; the run
        // still stops at its target.
        if (record && !record->finishedByDebug) {
            record->isLevelUnlockedByKey = true;
            record->completed = true;
            record->unlocked = true;
            // Set before the rewards are gathered: a level whose hook throws still counts as
            // finished, and a later run does not try its rewards again.
            record->finishedByDebug = true;
            record->unlockAnimationPlayed = true;
            OnCompleteLevelsDailyRewardEvent(LocationAndNumber(id));
            // The mechanic must be switched before the model is fetched, because the model asked
            // for next is the current one. Otherwise the hook of the previous level's mechanic
            // would be called for this id.
            Mechanics::MechanicsConnector::SetCurrentMechanic(ROOT_PlayerProfile::GetLevelType(id, true));
            Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
            if (Mechanics::IDebugManager* mechanic = model ? model->DebugManager.Get() : nullptr) {
                // One mechanic's failing hook costs only that level's rewards.
                try {
                    mechanic->GatherRewardsOnLevelDebugUnlock(id);
                } catch (const std::exception& e) {
                    PromptWarning("No debug rewards for " + id + ": " + e.what());
                }
            }
            SetLevelCutscenesAsWatched(id, CutsceneKindCarrier());
            profile->CurrentLevel(id);
            OnCompleteLevelsEvent(id);
        }
        // Sits outside the check above, so the loop also stops when the previous level was
        // finished by an earlier run. The target is unlocked last and so ends up as the current
        // level.
        if (!unlockAll && id == previous) {
            unlockTarget();
            break;
        }
    }
    // Reached both after the break and after a full pass, so the switched mechanic does not
    // outlast the run.
    Mechanics::MechanicsConnector::SetCurrentMechanic(remembered);
    return true;
}

// Unlocks levels without completing them: no rewards, no events and no cutscenes marked, unlike
// CompleteLevels. With sheet order 1_1, 1_2, 1_3 and target 1_3, the first two are unlocked in the
// loop and 1_3 after it.
void ROOT_DebugTools::SkipToLevel(const std::string& nextLevelName) {
    // The premium currency the player holds is not the tools' to take: it stays.
    if (ROOT_BalanceManager* balance = Reach<ROOT_BalanceManager>(); balance && !balance->Initialized) balance->Init();
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return;
    for (const std::string& id : SheetLevelIds()) {
        if (id == nextLevelName) break;
        profile->CurrentLevel(id);
        SetUnlocked(profile->GetLevelData(id));
    }
    // Comes after the loop because the loop moves the current level too; the last call decides
    // where the player stands.
    profile->CurrentLevel(nextLevelName);
    SetUnlocked(profile->GetLevelData(nextLevelName));
}

// The standalone cutscene is reset before the level is asked for, so the start does not run with
// that state still set.
void ROOT_DebugTools::LoadSpecificLevel(const std::string& levelId) {
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->ResetStandaloneCutscene();
    if (IAppRoot* app = Reach<IAppRoot>()) app->TryPlayLevel(levelId);
}

// Starts the level and closes the level list in the same step.
void ROOT_DebugTools::Level(const std::string& levelID) {
    LoadSpecificLevel(levelID);
    _showLevels = false;
}

// Despite its name it takes a full level id and needs an exact match: "2_7" does not match a sheet
// row "2_7_story".
bool ROOT_DebugTools::CheckGivenLevelNumber(const std::string& levelId) {
    const std::vector<std::string> ids = SheetLevelIds();
    return std::find(ids.begin(), ids.end(), levelId) != ids.end();
}

// Joins the location of the launcher's level with the typed text. In location 2, "7_story" becomes
// "2_7_story". Without a launcher the location is -1, giving "-1_7_story".
std::string ROOT_DebugTools::GetLevelIdFromLevelNumberForDebugLoad(const std::string& levelNumber) {
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    const int location = launcher ? ROOT_PlayerProfile::GetLocationNumberFromLevelName(launcher->LevelID()) : -1;
    return std::to_string(location) + "_" + levelNumber;
}

// Needs a connected mechanic; without one the request is dropped silently.
void ROOT_DebugTools::CheckAndLoadSpecificLevel(const std::string& levelId) {
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return;
    StartRoutine(LevelJump(levelId));
}

// The id is taken by value because the routine keeps its own copy, while GoToTargetLevel hands in
// a temporary that is gone once the call returns. An id missing from the sheet starts nothing and
// is logged as an error.
engine::Routine ROOT_DebugTools::LevelJump(std::string levelId) {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (ui) ui->ShowLoadingDimOnTop();
    if (CheckGivenLevelNumber(levelId)) {
        if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) tools->LoadSpecificLevel(levelId);
        if (ui) ui->HideLoadingDim();
    } else {
        // Each branch takes the dim down itself, so a refused jump does not leave the screen
        // covered.
        if (ui) ui->HideLoadingDim();
        const ROOT_ScenesManager* scenes = Reach<ROOT_ScenesManager>();
        const std::string location = scenes ? scenes->GetSceneForContent(levelId) : std::string();
        engine::Log::Error("Location " + location + " does not contains level " + LevelPart(levelId));
    }
    isReloading = false;
    // The only suspension, placed last, so the pointers fetched above are not used after a frame
    // has passed.
    co_await engine::NextFrame{};
}

void ROOT_DebugTools::GoToTargetLevel(const std::string& levelNumber) {
    CheckAndLoadSpecificLevel(GetLevelIdFromLevelNumberForDebugLoad(levelNumber));
}

void ROOT_DebugTools::ReturnTargetLevelName(const std::string& levelNumber) {
    const engine::Input& input = engine::Input::Of(GetWorld());
    // An edit that ends in any other way than with one of these keys starts no level.
    if (input.GetKeyDown("Return") || input.GetKeyDown("Keypad Enter")) GoToTargetLevel(levelNumber);
}

// Marks each tutorial row of the sheet as seen in the profile. The sheet is parsed anew on every
// call and only its row ids are used.
void ROOT_DebugTools::DisableAllTutorials() {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const IAppRoot* app = Reach<IAppRoot>();
    const ROOT_MainSpreadSheet* main = app ? app->MainSpreadSheet() : nullptr;
    if (!profile || !main) return;
    const TutorialsSheet sheet(main->TutorialsSheetText(), main->TutorialsSheetName());
    for (const auto& [id, row] : sheet.rows) profile->SetSeenUITutorial(id);
}

void ROOT_DebugTools::DebugPlay() {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>())
        if (auto* settings = dynamic_cast<ROOT_SettingsPopup*>(ui->settingsPopup.Get())) settings->OnShowTutorialToggleChanged(false);
    // The map is loaded only when completing succeeded; mismatched level lists leave the player
    // where they are.
    if (CompleteLevels("", true))
        if (IAppRoot* app = Reach<IAppRoot>()) app->LoadMap();
}

// Flips the stored setting between 0 and 1. A setting never written reads as 0, so the first call
// turns it on; any stored value other than 1 also counts as off.
void ROOT_DebugTools::SwitchContinueOnRestart() {
    engine::SettingsStore& settings = engine::SettingsStore::Of(GetWorld());
    const bool on = settings.GetInt(CONSTANTS::CONTINUE_AFTER_RESTART_KEY, 0) == 1;
    settings.SetInt(CONSTANTS::CONTINUE_AFTER_RESTART_KEY, on ? 0 : 1);
}

}  // namespace Root
