#pragma once
#include <string>

namespace Root {

// A test a tutorial makes when its trigger fires: every condition must hold. Reads the game
// state (profile, level launcher, UI) and never changes it.
class TutorialCondition {
public:
    enum class ConditionType {
        LevelComplete = 0,
        CollectiblePurchased = 1,
        PreviouslyPlayedLevel = 2,
        SourceContent = 3,
        StoryAchievementSeen = 4,
        CurrentContent = 5,
        ConfigParameterSet = 6,
        CurrentMenu = 7,
        LocationMarkerEnabled = 8,
        PopupOpen = 9,
        ObjectiveIsOpened = 10,
        UITutorialSeen = 11,
        LevelCompletedTwoTimes = 12,
        LevelCompletedThreeTimes = 13,
        CurrentLevel = 14,
        CurrentDifficulty = 15,
        BoosterNotSelected = 16,
        BoosterUsed = 17,
        BoosterNotUsed = 18,
    };

    TutorialCondition() = default;
    virtual ~TutorialCondition() = default;

    virtual void SetArgument(const std::string& text) { argument_ = text; }
    // The base knows only the "completed two / three times" types; every other type is false.
    virtual bool Check() const;
    // The kind's name, for reports.
    virtual std::string Name() const { return "TutorialCondition"; }

    const std::string& Argument() const { return argument_; }
    void Argument(const std::string& value) { argument_ = value; }
    bool ExpectedValue() const { return expectedValue_; }
    void ExpectedValue(bool value) { expectedValue_ = value; }
    void SetExpectedValue(bool value) { expectedValue_ = value; }
    ConditionType GetConditionType() const { return conditionType_; }
    void SetConditionType(ConditionType type) { conditionType_ = type; }

private:
    ConditionType conditionType_ = ConditionType::LevelComplete;
    std::string argument_;
    bool expectedValue_ = false;
};

}  // namespace Root
