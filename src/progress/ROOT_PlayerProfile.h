#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/IPlayerProgress.h"
#include "core/Difficulty.h"
#include "core/IHintsOption.h"
#include "core/LevelSession.h"
#include "framework/LevelResult.h"
#include "core/Reach.h"
#include "core/Services.h"
#include "progress/ROOT_Slot.h"
#include "progress/SaveDateTime.h"

namespace engine {
class SettingsStore;
}

namespace Root {

class Achievement;
class LevelRewardData;
class ROOT_LevelsSheet;
class ROOT_Resources;
class ROOT_TimelineData;

class ROOT_PlayerProfile;
// The profile the app root handed over to the current world; null before.
template <>
struct Lookup<ROOT_PlayerProfile> {
    static ROOT_PlayerProfile* Find();
};

// The one player profile: up to four save slots in the settings store, the selected one, and
// every progress question about it. Created once at start-up and handed over with SetCurrent.
class ROOT_PlayerProfile : public IPlayerProgress, public IHintsOption {
public:
    // The first hand-over wins: once IsPPInitialized() is set, later ones are ignored.
    static void SetCurrent(std::shared_ptr<ROOT_PlayerProfile> profile) {
        Handover& handover = Service<Handover>();
        if (handover.initialized) return;
        handover.profile = std::move(profile);
        Provide<IPlayerProgress>(handover.profile.get());
        Provide<IHintsOption>(handover.profile.get());
    }
    // Set once the app root has prepared the profile of the current world.
    static bool& IsPPInitialized() { return Service<Handover>().initialized; }

    static constexpr int MAX_SLOTS_NUMBER = 4;
    static inline const std::string Version = "1";
    static inline const std::string VersionKey = "version";
    static inline const std::string SelectedSlotKey = "selectedSlot";
    static inline const std::string StoryAchievementPrefix = "StoryAchievement";

    ROOT_PlayerProfile();
    ~ROOT_PlayerProfile() override = default;
    ROOT_PlayerProfile(const ROOT_PlayerProfile&) = delete;
    ROOT_PlayerProfile& operator=(const ROOT_PlayerProfile&) = delete;

    // --- Slots and saving ---
    virtual std::string SETTINGS_SAVE_PREFIX() const { return "PlayerProfile"; }
    std::string SlotKey(int index) const { return SETTINGS_SAVE_PREFIX() + std::to_string(index); }
    void SelectSlot(int index);
    void SelectLastSlot();
    // Null, after a report, when the selected index is outside the list.
    ROOT_Slot* SelectedSlot() const;
    int SelectedSlotIndex() const { return selectedSlot; }
    virtual void PrepareSelectedSlot();
    virtual void DecodeSlotAtIndex(const std::string& text, int index);
    void ReadSlotToIndex(int index);
    // Reads every slot key; the stored selection is kept when that slot exists.
    void PrepareSlots(int storedSelection = 0);
    void PrepareLastLevel();
    void AddSlot(const std::string& name);
    virtual void AddNewSlotWithoutChecks();
    virtual void AddNewSlotWithoutChecks(const std::string& name);
    void InitSlots();
    void DeleteSlot(int index);
    void ResetAll();
    std::vector<std::string> SlotsNames() const;
    int SlotsCount() const { return static_cast<int>(slots.size()); }
    bool AreThereAnyAvailableSlots() const { return SlotsCount() < MAX_SLOTS_NUMBER; }
    const std::vector<std::shared_ptr<ROOT_Slot>>& Slots() const { return slots; }
    std::string CurrentName() const;
    // Does not save. Line breaks and other control characters are replaced by blanks.
    void CurrentName(const std::string& name);
    // Both hand the profile to the store's background save; false when the store has no file to
    // write to. The store's own Save answers whether it reached the disk.
    bool Save(bool cleanFirst);
    bool ForcedSave(bool cleanFirst);

    bool FirstLaunch() const { return firstLaunch_; }
    void FirstLaunch(bool value) { firstLaunch_ = value; }
    void NotFirstLaunch() { firstLaunch_ = false; }
    bool HandledScoreForLevel() const { return handledScoreForLevel_; }
    void HandledScoreForLevel(bool value) { handledScoreForLevel_ = value; }
    bool IsAnyButtonUnlockedOnNextPage() const { return anyButtonUnlockedOnNextPage_; }
    void IsAnyButtonUnlockedOnNextPage(bool value) { anyButtonUnlockedOnNextPage_ = value; }
    const std::optional<std::string>& LastLevel() const { return lastLevel_; }
    void LastLevel(std::optional<std::string> value) { lastLevel_ = std::move(value); }

    // --- Level progress ---
    // Records a finished level from what its mechanic handed over, in one go: completion,
    // the next level, the best score, the LevelComplete event and the save.
    void RecordLevelResult(const std::string& levelId, const Mechanics::LevelResult& result);
    virtual void SetLevelCompleted(const std::string& levelId, ROOT_LevelData& record, bool& firstComplete,
                                   bool forceComplete);
    virtual void UpdateLevelInformation(const std::string& levelId);
    const std::string& CurrentLevel() const { return currentLevel; }
    void CurrentLevel(const std::string& value);
    void SetCurrentLevelWithoutLogic(const std::string& id) { currentLevel = id; }
    virtual std::optional<std::string> LastPlayedLevel() const;
    virtual void LastPlayedLevel(const std::string& value);
    // A level of the selected slot starts at `now` (local date and time): its lastPlayedDate and
    // todaysPlaysCount follow, and the slot's first play of a calendar day raises the hub's
    // NewDay, flagged when more than NewDayResetCapDays went by since the last play. A clock
    // turned back raises nothing.
    void RecordLevelPlayed(const std::string& levelId, SaveDateTime now);
    static constexpr int NewDayResetCapDays = 1;
    // slot null: the selected slot.
    bool IsLevelUnlocked(const std::string& levelId, const ROOT_Slot* slot = nullptr) const;
    bool IsLevelCompleted(const std::string& levelId, const ROOT_Slot* slot = nullptr) const;
    void UnlockLevel(const std::string& levelId, ROOT_Slot* slot = nullptr);
    void UnlockLevelsFromList(const std::vector<std::string>& levelIds, ROOT_Slot* slot = nullptr);
    void SetUnlockAnimationPlayed(const std::string& levelId);
    ROOT_LevelData* GetLevelData(const std::string& levelId) const;
    LevelData* GetAllLevelData(const std::string& levelId) const;
    // The selected slot's map; an empty one when no slot is selected.
    ROOT_Slot::LevelsMap& AllLevelsDatas();
    bool IsLevelAvailableInGame(const std::string& levelId) const;
    bool IsLevelBeforeLevel(const std::string& first, const std::string& second) const;

    // Level order is the StoryLevels row order.
    virtual std::string GetOffsetLevel(const std::string& levelId, int offset) const;
    std::string GetNextLevel(const std::string& levelId) const { return GetOffsetLevel(levelId, 1); }
    std::string GetPreviousLevel(const std::string& levelId) const { return GetOffsetLevel(levelId, -1); }
    int GetLevelNumber(const std::optional<std::string>& levelId, bool countOnlySameType = false) const;
    std::optional<std::string> GetLevelByNumber(int number) const;
    std::string GetLevelVisibleNumber(const std::string& levelId) const;
    virtual bool IsLevelWithoutMap(const std::string& /*levelId*/) const { return false; }
    // The level's mechanic key; "" after a report when the data names none.
    static std::string GetLevelType(const std::string& levelId, bool isStoryLevel);
    static bool IsLevelML(const std::string& levelId);
    static std::string GetLocationNameFromLevelName(const std::string& levelId);
    static int GetLocationNumberFromLevelName(const std::string& levelId);
    ROOT_LevelsSheet* GetSheetLevelData(const std::string& levelId) const;

    Difficulty CurrentDifficulty() const;
    Difficulty PlayerDifficulty() const override { return CurrentDifficulty(); }
    bool IsLevelOpen(const std::string& levelId) const override { return IsLevelUnlocked(levelId); }
    void SetCurrentDifficulty(Difficulty value);
    // A level chosen with these skips at the current profile's difficulty (Medium without one).
    static LevelSession SessionFor(const std::string& contentId, const LevelSkips& skips);
    static int GetDifficultyFromStars(const ROOT_LevelData* record);
    void GetLocationTransition(std::string& from, std::string& to) const;
    void ResetLocationTransition();

    // --- Episodes, as far as level progress needs them ---
    std::vector<std::string> GetEpisodeLevels(const std::string& episodeId) const;
    std::string GetEpisodeIdFromLevelName(const std::string& levelId) const;
    // The number after the first "_" of an episode id; an id without "_" gives its trailing
    // digits, and one without either 0.
    static int GetEpisodeNumberFromName(const std::string& episodeId);
    std::string GetLastLevelUnlockedOnEpisode(const std::string& episodeId) const;
    std::string LastUnlockedEpisodeName() const;
    virtual bool ShouldSetFirstEpisode() const { return currentEpisode.empty(); }
    virtual bool ShouldSetCurrentEpisode() const { return true; }
    const std::string& CurrentEpisode();
    void CurrentEpisode(const std::string& value);

    // --- Episodes, chapters and locations of the story as the player has opened it ---
    // Episodes and chapters in story order; none of these saves.
    struct Crowns {
        int maximum = 0;
        int earned = 0;
    };
    bool DoesEpisodeContainsLevel(const std::string& episodeId, const std::string& levelId) const;
    std::string GetLastEpisodeLevel(const std::string& episodeId) const;
    // As GetEpisodeNumberFromName.
    static int GetChapterNumberFromName(const std::string& chapterId);
    // An empty or unknown chapter reads as the first chapter.
    const std::string& CurrentChapter();
    void CurrentChapter(const std::string& value);
    // Some level of it is unlocked in the selected slot, or it holds the game's first level.
    bool IsEpisodeUnlocked(const std::string& episodeId) const;
    // Every level of it is completed.
    bool IsEpisodeFullyUnlocked(const std::string& episodeId) const;
    std::vector<std::string> GetEpisodesOnLocation(const std::string& location) const;
    std::vector<std::string> GetEpisodesOnLocations(const std::vector<std::string>& locations) const;
    bool DoesEpisodeContainsLocation(const std::string& episodeId, const std::string& location) const;
    bool DoesEpisodeContainsAnyLocation(const std::string& episodeId, const std::vector<std::string>& locations) const;
    // The latest unlocked episode among those on the location(s); "" when none.
    std::string GetLastUnlockedEpisodeOnLocation(const std::string& location) const;
    std::string GetLastUnlockedEpisodeOnLocations(const std::vector<std::string>& locations) const;
    // The selected slot's levels on the location, in its map order.
    std::vector<std::string> GetLevelsOnLocation(const std::string& location) const;
    std::optional<std::string> GetLastLevelUnlockedOnLocation(const std::string& location) const;
    // Distinct location scenes of its levels, in the order first met.
    std::vector<std::string> GetEpisodeLocations(const std::string& episodeId) const;
    // The location scene of its first level; "" for an unknown episode or one without levels.
    std::string GetLocationNameByEpisodeID(const std::string& episodeId) const;
    // The last level before the first locked one in story order; nullopt when the first is locked.
    std::optional<std::string> LastUnlockedLevel() const;
    // One crown possible per level, earned when its record holds a crown.
    Crowns GetCrownsCountForEpisode(const std::string& episodeId) const;
    // Its first level is open and every level has its crown.
    bool IsEpisodeCompleted(const std::string& episodeId) const;
    // The current level's episode when it is on the location(s), else the first unlocked and
    // not completed one there, else the last unlocked one; "" when none.
    std::string GetEarliestUnfinishedEpisodeOnLocation(const std::string& location) const;
    std::string GetEarliestUnfinishedEpisodeOnLocations(const std::vector<std::string>& locations) const;
    // The current episode of the current chapter is fully unlocked.
    bool NextEpisodeAvaliable();
    bool ChapterContainsEpisode(const std::string& chapterId, const std::string& episodeId) const;
    // "" when either place is outside the episode list.
    std::string GetOffsetEpisode(const std::string& episodeId, int offset) const;
    // The chapter of the current level; the first chapter when the current level has none.
    std::string GetLastUnlockedChapter() const;

    // --- Player state of the selected slot ---
    InsertionOrderedMap<std::string, int>& GetAchievements();
    void AddAchievementScore(const std::string& key, int score);
    void SetAchievementScore(const std::string& key, int score);
    void UnlockAchievement(const std::string& key);
    void OnAchievementSeen(const std::string& key);
    InsertionOrderedSet<std::string> GetSeenAchievements(bool includeStory) const;
    InsertionOrderedSet<std::string> GetUnlockedAchievements(bool includeStory) const;
    // Achievements start again: the stored count, unlock, seen mark and claimed stage of the
    // achievement's key leave the selected slot, its state in memory is cleared, the hub
    // raises AchievementReset, and the profile saves. ResetAchievements does so for every
    // achievement of the configuration, in order, with one save.
    void ResetAchievements();
    void ResetAchievement(Achievement* achievement);
    int GetStageRewardTakenOfAchievement(const std::string& key) const;
    void IncreaseStageRewardTakenOfAchievement(const std::string& key);
    void SetStageRewardTakenOfAchievement(const std::string& key, int stage);
    void AddSeenItem(const std::string& name, const std::string& state);
    void SetSeenUITutorial(const std::string& id);
    void SetSeenChainOfUITutorials(const std::vector<std::string>& ids);
    std::vector<std::string>& GetSeenUITutorials();
    void DiscoverLocation(const std::string& location);
    void DiscoverLocations(const std::vector<std::string>& locations);
    bool IsLocationDiscovered(const std::string& location) const;
    bool IsAnyLocationDiscovered(const std::vector<std::string>& locations) const;
    void PurchaseCollectible(const std::string& id);
    InsertionOrderedSet<std::string>& GetPurchasedCollectibles();
    int GetCheapestCollectiblePrice() const { return cheapestCollectiblePrice; }
    void SetCheapestCollectiblePrice(int price);
    ROOT_Resources& GetPlayersResources();
    void SetPlayersResources(const ROOT_Resources& resources);
    bool GetCurrentShowHints() const override;
    void SetCurrentShowHints(bool on) override;
    bool GetCurrentShowEventTutorials() const;
    void SetCurrentShowEventTutorials(bool on);
    bool GetCurrentPlayMusic() const;
    void SetCurrentPlayMusic(bool on);
    bool GetCurrentPlaySound() const;
    void SetCurrentPlaySound(bool on);
    void SetGameIntroCutsceneAsWatched(int state);
    void SetGameOutroCutsceneAsWatched(int state);
    virtual void SetCutsceneAsWatched(const std::string& levelId, const ROOT_TimelineData* timeline, int state,
                                      int lastStepNumber);

private:
    friend struct Lookup<ROOT_PlayerProfile>;
    // The current world's profile, kept by the world.
    struct Handover {
        std::shared_ptr<ROOT_PlayerProfile> profile;
        bool initialized = false;
    };
    static const Handover* FindHandover() {
        engine::World* world = engine::World::CurrentOrNull();
        return world ? Services::Of(*world).Find<Handover>() : nullptr;
    }
    // ResetAchievement without the save.
    void ClearAchievement(Achievement& achievement);
    engine::SettingsStore& Store() const;
    // The slot key's stored text: its string, or the text of a row the store could not read.
    std::string StoredSlotText(const std::string& slotKey) const;
    // Keeps a stored slot text that could not be read fully, under a key no save overwrites.
    void BackupSlotText(const std::string& slotKey, const std::string& text, const std::string& problem);
    // Backs up the slot key's row first when the store could not read it.
    void KeepUnreadableRow(const std::string& slotKey);
    bool WriteProfile(bool cleanFirst);
    // The selected slot; every player-state operation works on it. Null after a report.
    ROOT_Slot* Slot() const { return SelectedSlot(); }
    // The per-profile on/off settings; setting one saves.
    bool GetSwitch(bool ROOT_Slot::*member) const;
    void SetSwitch(bool ROOT_Slot::*member, bool on);

    std::vector<std::shared_ptr<ROOT_Slot>> slots;
    int selectedSlot = 0;
    std::string _locationTransitionTo, _locationTransitionFrom;
    std::string currentLevel, currentEpisode, currentChapter;
    int cheapestCollectiblePrice = 0;
    bool handledScoreForLevel_ = false;
    bool firstLaunch_ = true;
    bool anyButtonUnlockedOnNextPage_ = false;
    std::optional<std::string> lastLevel_;
    bool readGapInSlotKeys_ = false;
};

inline ROOT_PlayerProfile* Lookup<ROOT_PlayerProfile>::Find() {
    const ROOT_PlayerProfile::Handover* handover = ROOT_PlayerProfile::FindHandover();
    return handover ? handover->profile.get() : nullptr;
}

}  // namespace Root
