#pragma once
// The duel's classes that add nothing to their bases: each exists so that the framework finds
// a class registered under the match-3 key. The duel has no tutorials, no debug buttons of its
// own and no side objectives.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/BaseBalanceConfig.h"
#include "framework/BaseBalanceManager.h"
#include "framework/BaseTutorialManager.h"
#include "framework/MechanicValues.h"
#include "mechanics/gameplay/BaseDebugPanel.h"
#include "mechanics/gameplay/ROOT_Objective.h"

namespace Match3 {

class M3_BalanceConfig : public Mechanics::BaseBalanceConfig {};
class M3_BalanceManager : public Mechanics::BaseBalanceManager {};
// No tunable values of its own: the duel's defaults are master-values rows.
class M3_MechanicValues : public Mechanics::MechanicValues {};

// The duel's page of the level debug panel: no buttons.
class M3_DebugPanel : public Mechanics::BaseDebugPanel {
public:
    void InitButtons() override {}
};

// The duel starts no tutorial: every hook gives nothing.
class M3_TutorialManager : public Mechanics::BaseTutorialManager {
public:
    Mechanics::TutorialObjectAction ObjectActionHandler() override { return {}; }
    Mechanics::TutorialObjectAction ObjectClearHandler() override { return {}; }
    Root::ROOT_TutorialTriggerEventManager* TriggerEventManager() override { return nullptr; }
    std::shared_ptr<Root::ROOT_Tutorial> GetTutorialInstanceByID(const std::string&) override { return nullptr; }

protected:
    void Init() override {}
};

// The duel's objective kinds: named for the sheets, none is made.
class M3_Objective : public Root::ROOT_Objective {};
class M3_ObjectiveCastSpell : public M3_Objective {};
class M3_ObjectiveFire : public M3_Objective {};
class M3_ObjectiveFreeze : public M3_Objective {};
class M3_ObjectiveMatchTiles : public M3_Objective {};
class M3_ObjectiveVictory : public M3_Objective {};
class M3_ObjectiveFactory {};
class M3_ObjectivesManager : public engine::Component {};

}  // namespace Match3
