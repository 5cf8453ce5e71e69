#pragma once
#include <functional>
#include <string>

#include "core/Difficulty.h"
#include "core/Reach.h"

namespace TimeManagement {

// What the shell asks of the mechanic's screens. The screens sit above the shell (guidance),
// so the shell sees only these interfaces; the guidance's components implement them and the
// shell finds them in the world.

// The mechanic's UI manager: its in-game menu's popups and the critter marker.
class TM_ShellScreens {
public:
    virtual ~TM_ShellScreens() = default;
    // Flies the critter marker of the difficulty to the HUD's holder; arrived is called at the
    // flight's end. False when there is no marker to fly: the caller reports the find itself.
    virtual bool FlyCritterMarker(Root::Difficulty difficulty, std::function<void()> arrived) = 0;
    // Shows the premium currency a minigame won and the stars it reached.
    virtual void ShowPremiumReward(int earned, int stars) = 0;
    virtual void OpenDayEndPopup() = 0;
};

// The mechanic's HUD, as the in-game menu's current HUD.
class TM_CritterHolderView {
public:
    virtual ~TM_CritterHolderView() = default;
    virtual void ShowCritterHolder(bool show) = 0;
};

// A side objective about one customer object (its bubble hides the next-order markers).
class TM_CustomerObjective {
public:
    virtual ~TM_CustomerObjective() = default;
    virtual bool NamesCustomer(const std::string& customerObjectName) const = 0;
};

// A minigame reward that restocks an item maker with the stars of the gameplay run it rewards
// (guidance's restock reward); only such a run restocks the core's maker.
class TM_RestockingReward {
public:
    virtual ~TM_RestockingReward() = default;
};

}  // namespace TimeManagement

namespace Root {

// The screens' side is the guidance's UI manager, found in the loaded scenes as this interface.
template <>
struct Lookup<TimeManagement::TM_ShellScreens> : FoundInScenes<TimeManagement::TM_ShellScreens> {};

}  // namespace Root
