#pragma once
#include <string>
#include <vector>

#include "core/IAchievementsConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}

namespace Root {

class Achievement;
class AchievementsSheet;

// Owns every achievement: the components on its holder object (its first child) and those
// it builds there from the achievements sheet. Initialised once at start-up, loaded from the
// selected slot at every slot preparation, fixed from saved progress before the achievements
// screen opens.
class AchievementsConfig : public engine::Component, public IAchievementsConfig {
public:
    // The configuration of the loaded scenes; null when none.
    static AchievementsConfig* Current();

    // The sheet of the main spreadsheet's folder that lists the achievements; empty: none.
    std::string sheetName = "Achievements";

    void Start() override {}  // TODO(ach)
    // Builds the sheet's achievements, then every achievement on the holder gets its type key
    // and subscriptions, in component order.
    void Init() override {}  // TODO(ach)
    bool Initialized() const override { return _initialized; }
    // Counts and seen marks from the selected slot. Stored ids no achievement has are
    // reported and kept in the save.
    void LoadAchievements() {}  // TODO(ach)
    void FixAchievements() {}  // TODO(ach)
    bool IsAnyUnclaimedAchievement() const { return false; }  // TODO(ach)

    // Adds one achievement per readable row of the sheet text to the holder; a row that
    // cannot be read is reported and skipped. Returns how many were added.
    int AddAchievementsFromSheet(const AchievementsSheet& sheet) { (void)sheet; return 0; }  // TODO(ach)

    // In component order: the row order of the achievements screen.
    const std::vector<Achievement*>& Achievements() const { return achievements; }
    engine::GameObject* Holder() const { return holder_; }  // TODO(ach)

private:
    // Reads the sheet file from the main spreadsheet's folder; null, after a report, when
    // there is none to read.
    void ReadSheet() {}  // TODO(ach)

    std::vector<Achievement*> achievements;
    engine::GameObject* holder_ = nullptr;
    bool _initialized = false;
};

}  // namespace Root
