#pragma once
// The merge classes that add nothing to their bases: each exists so that the framework finds a
// class registered under the merge key.
#include "core/FUNCTIONS.h"
#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "framework/BaseBalanceConfig.h"
#include "framework/BaseBalanceManager.h"
#include "framework/BasePlayerController.h"
#include "framework/MechanicValues.h"

namespace Merge {

class MRG_BalanceConfig : public Mechanics::BaseBalanceConfig {};
class MRG_BalanceManager : public Mechanics::BaseBalanceManager {};
// Declares no values: the merge balance values are master-values rows kept by name.
class MRG_MechanicValues : public Mechanics::MechanicValues {};
class MRG_SheetManager : public engine::Component {};

// Pieces take their pointer input themselves, so the core's controller passes on only the back
// key: the merge popups (the diary) are not the core's, which asks them itself only outside
// gameplay, so without this the key would not reach them.
class MRG_PlayerController : public Mechanics::BasePlayerController {
public:
    void InterpretInput(float, bool onEscape, Root::ActionButtonEventType, Root::InputPlayer*, engine::Vec3) override {
        if (onEscape) Root::FUNCTIONS::EscapeContent();
    }
    void OnTutorialClickForced(engine::GameObject*, Root::InputPlayer*) override {}
    void OnAutoplayTargetFound(engine::GameObject*, Root::InputPlayer*) override {}
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_BalanceManager> : FoundIncludingInactive<Merge::MRG_BalanceManager> {};
template <>
struct Lookup<Merge::MRG_SheetManager> : FoundIncludingInactive<Merge::MRG_SheetManager> {};

}  // namespace Root
