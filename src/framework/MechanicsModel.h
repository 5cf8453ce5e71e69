#pragma once
#include <memory>

#include "framework/MechanicsModelEntry.h"

namespace Mechanics {

class IPlayerController;
class IPlayerProfile;
class ITimeline;
class IConfigManager;
class IDebugManager;
class ILevelManager;
class IMainManager;
class IUIManager;
class IBalanceManager;
class ITutorialManager;
class IBriefingManager;
class IBoardManager;
class IIngameMenu;
class MechanicConfigSpreadsheet;

// Everything one mechanic has registered. Scene parts are not owned; the plain parts are
// shared with the main manager that made them. Nothing clears an entry: a later part of the
// same kind replaces it.
struct MechanicsModel {
    std::shared_ptr<IPlayerController> PlayerController;
    std::shared_ptr<IPlayerProfile> PlayerProfile;
    MechanicsModelEntry<ITimeline> Timeline;
    MechanicsModelEntry<IConfigManager> ConfigManager;
    MechanicsModelEntry<IDebugManager> DebugManager;
    MechanicsModelEntry<ILevelManager> LevelManager;
    MechanicsModelEntry<IMainManager> MainManager;
    MechanicsModelEntry<IUIManager> UIManager;
    MechanicsModelEntry<IBalanceManager> BalanceManager;
    MechanicsModelEntry<ITutorialManager> TutorialManager;
    MechanicsModelEntry<IBriefingManager> BriefingManager;
    MechanicsModelEntry<IBoardManager> BoardManager;
    MechanicsModelEntry<IIngameMenu> IngameMenu;
    std::shared_ptr<MechanicConfigSpreadsheet> ConfigSpreadsheet;
};

}  // namespace Mechanics
