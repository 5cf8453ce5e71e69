#pragma once
#include <set>
#include <string>
#include <vector>

#include "core/Difficulty.h"
#include "engine/core/Weak.h"
#include "ui/SkinTypes.h"

namespace engine {
class World;
}

namespace TimeManagement {

class Critter;

// The gameplay core's hide-and-seek of the level's critters: which may show, which is next,
// the show and hide timing and the one collection of a run. A plain part of the core, so the
// timing can be driven and checked without a level around it.
class TM_Critters {
public:
    std::vector<engine::Weak<Critter>> _critters;      // every active critter of the scene
    std::vector<engine::Weak<Critter>> enabledCritters;  // those allowed now, in scene order
    engine::Weak<Critter> _currentCritter;              // shows or will show next
    float _critterTimer = 0;       // seconds since the last show or hide
    float _critterDelayTimer = 0;  // a start delay; 0 after every clear
    bool CritterCollected = false;
    bool _instantShow = false;  // the next show ignores a block
    bool _dontHide = false;     // a shown critter stays out

    // Finds and hides every active critter of the world; then the sheet's names, when given,
    // enable critters without an instant show.
    void InitCritters(engine::World& world, const std::set<std::string>* sheetEnabledNames);
    void CritterSetup(const std::set<std::string>& names, bool instantShow, bool dontHide);
    void CritterSetup(const std::vector<std::string>& names, bool instantShow, bool dontHide);
    // Names separated by blanks.
    void CritterSetup(const std::string& names, bool instantShow, bool dontHide);
    // Blocks a random enabled critter; the block is never lifted.
    void SetCritterShowBlocker();
    // One frame of the cycle; showTime and hideTime are "critterShowTime" and "critterHideTime".
    void CritterUpdate(float deltaTime, float showTime, float hideTime);
    // Marks the run's critter collected; false (nothing changes) when it already was. The
    // critter to hide and reward is CurrentCritter(), none when there is none.
    bool Collect();
    Critter* CurrentCritter() const { return _currentCritter.Get(); }
    void HideCurrent(bool animate);
    // The core's clear: the delay and the collection reset, the current critter hides; the
    // timer, the options and the enabled list stay.
    void OnClear();
    bool CritterFound() const { return CritterCollected; }

    // The flying marker's skin of a difficulty; false for any other value (the skin stays).
    static bool SkinForDifficulty(Root::Difficulty difficulty, Root::ImageSkinType& skin);

private:
    // A random enabled critter (the game's one generator); false, nothing chosen, when none
    // is enabled.
    bool ChooseCurrent();
};

}  // namespace TimeManagement
