#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/ParametersModifiers.h"

// Types that cross the mechanic interfaces and belong to other parts of the game.
// Opaque enumerations are declared with the underlying type their owners must use.

namespace engine {
class GameObject;
class Routine;
struct Vec2;
struct Vec3;
}  // namespace engine

namespace Root {
enum class Difficulty : int;
enum class ActionButtonEventType : int;
enum class ROOT_COMMON_PaymentPopupGoal : int;
class ROOT_Minigame;
class LevelRewardData;
class ROOT_LevelData;
class LevelData;
class StoryLevelSheetData;  // a row of the StoryLevels sheet
class ROOT_LevelSheetData;  // a row of a location's "Levels" sheet
class ROOT_LevelsSheet;
class BalanceParameter;
class BalanceParameterModifier;
class TimelineEvent;
class TimelineSheetRow;
class ROOT_Timeline;
class ROOT_Tutorial;
class ROOT_TutorialTriggerEventManager;
class ROOT_HUD;
class ROOT_LevelButton;
class ROOT_BriefingPopup;
class RewardPlaceHolder;
struct AspectRatioSettings;
class ROOT_ObjectivesUI;
class InputPlayer;
}  // namespace Root

namespace Common {
class BoardLevelDataSheet;
}

namespace Mechanics {
class BaseGameplayCore;
class BaseLocationConnector;
class BaseBalanceConfig;
class BaseDebugPanel;
class MechanicConfigSpreadsheet;

using ParametersModifiers = Root::ParametersModifiers;
using BalanceParametersMap = std::map<std::string, std::shared_ptr<Root::BalanceParameter>>;
using TutorialObjectAction = std::function<void(Root::ROOT_Tutorial*, engine::GameObject*)>;
}  // namespace Mechanics
