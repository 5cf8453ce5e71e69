#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/IAchievementsConfig.h"
#include "engine/core/Component.h"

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
    // Builds one kind's component on the holder.
    using KindFactory = std::function<Achievement*(engine::GameObject& holder)>;
    // Makes a kind the sheet may name that this folder does not know (a mechanic's); a name
    // given again takes the later factory. At registration time, before any Init.
    static void AddKind(const std::string& name, KindFactory factory);
    // Whether the sheet may name the kind.
    static bool HasKind(const std::string& name);

    // The sheet of the main spreadsheet's folder that lists the achievements; empty: none.
    std::string sheetName = "Achievements";

    void Start() override;
    // Builds the sheet's achievements, then every achievement on the holder gets its type key
    // and subscriptions, in component order.
    void Init() override;
    bool Initialized() const override { return _initialized; }
    // Counts and seen marks from the selected slot. Stored ids no achievement has are
    // reported and kept in the save.
    void LoadAchievements();
    void FixAchievements();
    bool IsAnyUnclaimedAchievement() const;

    // Adds one achievement per row of the sheet to the holder, with its kind's settings; a row
    // of an unknown kind or with settings the kind cannot use is reported and skipped.
    // Returns how many were added. Before Init only: later ones would not subscribe.
    int AddAchievementsFromSheet(const AchievementsSheet& sheet);

    // In component order: the row order of the achievements screen.
    const std::vector<Achievement*>& Achievements() const { return achievements; }
    // The config object's first child; made when there is none.
    engine::GameObject* Holder();

private:
    // Reads the sheet file from the main configuration's spreadsheet folder and adds its
    // achievements; a missing file is reported.
    void ReadSheet();

    // Components of the holder, which is this object's child: they live as long as this.
    std::vector<Achievement*> achievements;
    engine::GameObject* holder_ = nullptr;
    std::vector<Achievement*> rejected_;  // refused rows' components, destroyed at the frame's end
    bool _initialized = false;
};

}  // namespace Root
