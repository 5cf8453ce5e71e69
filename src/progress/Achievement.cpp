/*
 * Counts progress against a list of stage goals and turns goals reached into unlocks noted in the
 * player profile. Init comes first: it builds the type key under which the profile is addressed,
 * finds the target stage and subscribes to events. After that Score adds to the count, hands the
 * same amount to the profile and calls UpdateState, which moves the target stage on and unlocks
 * when the old goal is met. The target stage index is shared by these steps; it is worked out from
 * the count and the stages, and -1 means no goal is left above the count.
 */
#include "progress/Achievement.h"

#include <filesystem>

#include "content/ROOT_StreamingAssetsManager.h"
#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/World.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "progress/IAchievementsHost.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/ROOT_StoryLevelList.h"

namespace Root {

const std::string& Achievement::AchievementStage::AchievementsIconsDirectory() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::string directory = (std::filesystem::path("Art") / "Achievements" / "AchievementsPremium").string();
    return directory;
}

std::optional<engine::Sprite> Achievement::AchievementStage::LoadIcon() const {
    engine::World* world = engine::World::CurrentOrNull();
    // Without a current world, or without a manager in it, the caller gets no icon rather than an
    // error.
    ROOT_StreamingAssetsManager* assets = world ? world->FindObjectOfType<ROOT_StreamingAssetsManager>() : nullptr;
    if (!assets) return std::nullopt;
    const float size = static_cast<float>(AchievementIconSize);
    return assets->LoadSpriteFromFileBytes(AchievementsIconsDirectory(), iconFileName, {size, size});
}

std::string Achievement::TrimmedTitle() const { return SheetReader::Trim(title); }

std::string Achievement::GetAchievementType() const {
    // The title goes in untrimmed and the goals in list order, so changing either gives another
    // key, and the profile is then asked under that new one. Title "Chef" with goals 5 and 10 ends
    // in "_Achievement_Chef_5_10".
    std::string key = PackageIdentifier + "_" + ClassName() + "_" + title;
    for (const AchievementStage& stage : stages) key += "_" + std::to_string(stage.goal);
    return key;
}

void Achievement::Init() {
    // The key is stored here, not rebuilt on use: title, goals and a kind's own settings must be
    // in place before Init.
    _type = GetAchievementType();
    RecomputeTargetStage();
    // Initialised again, it listens once, not twice.
    UnsubscribeFromEvents();
    SubscribeToEvents();
}

void Achievement::UnsubscribeFromEvents() {
    // Each remover holds the hub weakly, so running it after the hub is gone does nothing.
    for (auto& remove : removers_) remove();
    removers_.clear();
}

// Goals the saved count has already passed only move the target stage; they raise no unlock, and
// _unlocked keeps its value.
void Achievement::LoadState(int savedCount, bool seen) {
    count = savedCount;
    _seen = seen;
    RecomputeTargetStage();
}

bool Achievement::Score(int score, bool showPopup) {
    if (Complete()) return false;
    if (IAchievementsHost* host = Reach<IAchievementsHost>(); host && host->ScoresDropped()) return false;
    count += score;
    // The profile receives the increment, not the new total.
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->AddAchievementScore(_type, score);
    UpdateState(showPopup);
    return true;
}

void Achievement::UpdateState(bool showPopup) {
    // With no target stage there is no goal to compare with, so the stage is only looked up again.
    if (_currentTargetStage < 0) {
        RecomputeTargetStage();
        return;
    }
    // Read before the target moves on; afterwards it would be the next goal and the unlock would
    // be missed. With goals 5 and 10 and a count going from 4 to 5, goal is 5, the target becomes
    // index 1, and 5 >= 5 unlocks.
    const int goal = stages[static_cast<size_t>(_currentTargetStage)].goal;
    RecomputeTargetStage();
    // One unlock per call, however many goals the count passed.
    if (count >= goal) Unlock(showPopup);
}

void Achievement::Unlock(bool showPopup) {
    _unlocked = true;
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->UnlockAchievement(_type);
    if (showPopup) ShowMessagePopup();
    // Cleared before the event and the badge refresh, so both already find this unlock unseen.
    _seen = false;
    SendUnlockEvent();
    if (IAchievementsHost* host = Reach<IAchievementsHost>()) host->RefreshMapBadge();
}

void Achievement::SendUnlockEvent() {
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnAchievementUnlocked(this);
}

void Achievement::ShowMessagePopup() {
    if (IAchievementsHost* host = Reach<IAchievementsHost>()) host->ShowUnlockNotice(*this);
}

void Achievement::Fix() { ScoreUntilFixed(GetExpectedValue()); }

// Single steps give every goal on the way its own unlock, where one large score would give just
// one. From 3 to 10 with goals 5 and 10, seven counted scores make two unlocks.
void Achievement::ScoreUntilFixed(int expectedValue) {
    // A dropped score leaves the count where it was: stop rather than loop for ever.
    while (!Complete() && count < expectedValue)
        if (!Score(1, false)) break;
}

const Achievement::AchievementStage* Achievement::GetTargetStageByProgress() const {
    // The pointer leads into stages, so it must not be kept across a change to that list.
    return _currentTargetStage < 0 ? nullptr : &stages[static_cast<size_t>(_currentTargetStage)];
}

// Compares goals, not positions, so the order of the stages does not matter; of equal goals the
// first is kept.
const Achievement::AchievementStage* Achievement::GetHighestUnlockedStageByProgress() const {
    const AchievementStage* best = nullptr;
    for (const AchievementStage& stage : stages)
        if (stage.goal <= count && (!best || stage.goal > best->goal)) best = &stage;
    return best;
}

// The largest reached goal strictly below the highest reached one. Goals 5, 10 and 20 with a count
// of 12 give the stage of 5; a count of 7 gives null.
const Achievement::AchievementStage* Achievement::GetPreviousUnlockedStage() const {
    const AchievementStage* highest = GetHighestUnlockedStageByProgress();
    if (!highest) return nullptr;
    const AchievementStage* best = nullptr;
    for (const AchievementStage& stage : stages)
        if (stage.goal <= count && stage.goal < highest->goal && (!best || stage.goal > best->goal)) best = &stage;
    return best;
}

const Achievement::AchievementStage* Achievement::GetHightestStage() const {
    // Takes the last stage without comparing goals, so it relies on the ascending order.
    return stages.empty() ? nullptr : &stages.back();
}

// Matches by address: a copy of a stage, even an equal one, gives -1.
int Achievement::GetStageIndex(const AchievementStage* stage) const {
    for (size_t i = 0; i < stages.size(); ++i)
        if (&stages[i] == stage) return static_cast<int>(i);
    return -1;
}

bool Achievement::HasRewardToClaim() const {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // The stored index is read as the last stage whose reward was taken, so the one after it is
    // due. Stored 0 with goals 5 and 10 needs a count of 10; without a profile the first stage is
    // tested.
    const int next = (profile ? profile->GetStageRewardTakenOfAchievement(_type) : -1) + 1;
    return next >= 0 && next < static_cast<int>(stages.size()) && count >= stages[static_cast<size_t>(next)].goal;
}

// The type key and the subscriptions stay, so scoring can go on without another Init.
void Achievement::Reset() {
    count = 0;
    _unlocked = false;
    _seen = false;
    RecomputeTargetStage();
}

// An index in range comes back unchanged, others are moved to the nearest end: with three stages 5
// becomes 2 and -1 becomes 0. The replacement is also set in the profile when there is one.
int Achievement::ValidateStageIndex(int index) {
    const int size = static_cast<int>(stages.size());
    if (index >= 0 && index < size) return index;
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (index >= size) {
        // Without stages there is no last index; 0 stays the least wrong answer.
        const int last = std::max(size - 1, 0);
        ROOT_DebugManager::LogError(
            "Achievement current stage is NOT valid! - current stage index is outside the bounds of an array. "
            "Decreasing to max stage value!");
        if (profile) {
            profile->SetStageRewardTakenOfAchievement(_type, last);
            profile->Save(false);
        }
        return last;
    }
    ROOT_DebugManager::LogError(
        "Achievement current stage is NOT valid! - current stage index is outside the bounds of an array. "
        "Increasing to min stage value!");
    if (profile) profile->SetStageRewardTakenOfAchievement(_type, 0);
    return 0;
}

void Achievement::RecomputeTargetStage() {
    // Stays -1 when no goal is above the count, which includes an empty list. A goal equal to the
    // count is already reached: with goals 5 and 10, a count of 5 gives index 1 and a count of 10
    // gives -1.
    _currentTargetStage = -1;
    for (size_t i = 0; i < stages.size(); ++i)
        if (stages[i].goal > count) {
            _currentTargetStage = static_cast<int>(i);
            return;
        }
}

void Achievement::ResetCount(bool save) {
    count = 0;
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return;
    profile->SetAchievementScore(_type, 0);
    if (save) profile->Save(false);
}

void Achievement::ForEachStoryLevel(
    const std::function<void(const std::string& levelId, const ROOT_LevelData& record)>& visit) {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const ROOT_StoryLevelList* levels = ROOT_ProgressServices::Get().storyLevels.get();
    // Nothing is visited then, so an expected value counted through visit stays 0.
    if (!profile || !levels) return;
    for (const ROOT_StoryLevelList::Level& level : levels->Levels())
        if (const ROOT_LevelData* record = profile->GetLevelData(level.id)) visit(level.id, *record);
}

bool Achievement::LevelWon(bool firstComplete) {
    if (firstComplete) return true;
    // The profile reports failed plays too; the running level knows whether this one was won.
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    // With no running model or level manager, a completion that is not the first is taken as not
    // won.
    const Mechanics::ILevelManager* levelManager = model ? model->LevelManager.Get() : nullptr;
    return levelManager && levelManager->IsLevelCompleted();
}

}  // namespace Root
