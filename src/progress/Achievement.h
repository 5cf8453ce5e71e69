#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

namespace Root {

struct AchievementRow;
class ROOT_LevelData;

// A staged goal that counts something the player does. The count lives in the selected save
// slot under the type key; a stage unlocks when the count reaches its goal. Each kind only
// subscribes to hub events and decides how much one event scores.
class Achievement : public engine::Component {
public:
    // One stage, set by the authors: the count at which it is reached and its icon file.
    class AchievementStage {
    public:
        static constexpr int AchievementIconSize = 500;
        // Art/Achievements/AchievementsPremium under the streaming-assets folder, with the
        // platform's separator.
        static const std::string& AchievementsIconsDirectory();

        std::string iconFileName;
        int goal = 1;

        int Goal() const { return goal; }
        const std::string& IconFileName() const { return iconFileName; }
        // The icon decoded at the icon size; none when the file is missing (the manager logs it).
        std::optional<engine::Sprite> LoadIcon() const;
        bool operator==(const AchievementStage&) const = default;
    };

    // The first part of every type key. No platform reports one to a desktop build, so the
    // game names its own.
    static inline const std::string PackageIdentifier = "com.storygame.casual";

    std::vector<AchievementStage> stages;  // ascending goals
    std::string title;                      // part of the type key
    std::string description;                // translation key
    int count = 0;

    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    std::string TrimmedTitle() const;
    int Count() const { return count; }
    bool Unlocked() const { return _unlocked; }
    const std::string& Type() const { return _type; }
    bool Complete() const { return _currentTargetStage < 0; }
    bool Seen() const { return _seen; }
    void Seen(bool value) { _seen = value; }
    virtual std::string MessageTitle() const { return title; }

    // The kind's class name in the type key (kinds of a mechanic carry its namespace).
    virtual std::string ClassName() const { return "Achievement"; }

    // Type key, target stage, then subscriptions (again initialised, it listens once).
    // Before it, an achievement reads as complete.
    virtual void Init();
    virtual void SubscribeToEvents() {}
    // Removes every handler the kind added with Listen.
    virtual void UnsubscribeFromEvents();
    // Takes the kind's own settings from a sheet row; false, with the problem, when a value
    // is not one the kind can use.
    virtual bool ApplySettings(const AchievementRow& row, std::string& problem) { (void)row; (void)problem; return true; }
    // The saved count and seen mark of the selected slot.
    void LoadState(int savedCount, bool seen);
    // Adds progress; dropped when complete or while a cutscene plays on its own outside the
    // main menu. Returns whether the score was counted.
    virtual bool Score(int score, bool showPopup);
    void UpdateState(bool showPopup);
    void Unlock(bool showPopup);
    virtual void SendUnlockEvent();
    virtual void ShowMessagePopup();
    virtual std::string GetAchievementType() const;
    // The count saved progress implies, for Fix; 0 for kinds that derive none.
    virtual int GetExpectedValue() const { return 0; }

    // Raises the count one unit at a time up to the expected value, without popups.
    void Fix();
    void ScoreUntilFixed(int expectedValue);

    // Stage queries: null when there is no such stage.
    const AchievementStage* GetTargetStageByProgress() const;
    const AchievementStage* GetHighestUnlockedStageByProgress() const;
    const AchievementStage* GetPreviousUnlockedStage() const;
    const AchievementStage* GetHightestStage() const;
    int GetStageIndex(const AchievementStage* stage) const;
    bool HasRewardToClaim() const;

    // Clears count, unlocked and seen in memory; the save is left alone.
    void Reset();
    void SetCount(int value) { count = value; }
    int ValidateStageIndex(int index);

protected:
    // Adds a handler of the hub's event, owned by this component, and remembers how to remove
    // it while the hub lives. Nothing happens without a hub.
    template <class... A, class F>
    void Listen(engine::Event<A...> ROOT_EventManager::*event, F handler) {
        ROOT_EventManager* hub = Reach<ROOT_EventManager>();
        if (!hub) return;
        engine::Subscription s = (hub->*event).Add(this, std::move(handler));
        removers_.push_back([weak = engine::Weak<ROOT_EventManager>(hub), event, s] {
            if (ROOT_EventManager* live = weak.Get()) (live->*event).Remove(s);
        });
    }
    // The target stage from the count: the first stage whose goal is above it.
    void RecomputeTargetStage();
    // Sets count and the saved count to 0 (a run broken); saves when asked. The target stage
    // stays: stages reached stay reached.
    void ResetCount(bool save);
    // Each story level, in StoryLevels row order, that has a record in the selected slot.
    static void ForEachStoryLevel(const std::function<void(const std::string& levelId, const ROOT_LevelData& record)>& visit);
    // The level LevelComplete just reported was won in this play, not failed: a first
    // completion, or the running level says it was completed.
    static bool LevelWon(bool firstComplete);

    std::string _type;
    bool _unlocked = false;
    bool _seen = false;
    int _currentTargetStage = -1;  // index into stages; -1 when every stage is reached

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace Root
