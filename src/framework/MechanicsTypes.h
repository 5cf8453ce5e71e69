#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Mechanics {

class IPlayerProfile;
class IPlayerController;
class MechanicLevelData;
class MechanicConfigSpreadsheet;

// One class the registry can create for a mechanic: its qualified name and its factory.
// Either may be absent; an absent factory means the class cannot be made by the registry.
// Args are the constructor's arguments (the configuration document takes its id).
template <class T, class... Args>
struct MechanicsTypeEntry {
    std::string className;
    std::function<std::unique_ptr<T>(Args...)> create;

    bool CanCreate() const { return static_cast<bool>(create); }
    std::unique_ptr<T> Create(Args... args) const { return create ? create(std::move(args)...) : nullptr; }
};

// The classes the registry creates for one mechanic, in this order.
struct MechanicsTypes {
    MechanicsTypeEntry<IPlayerProfile> playerProfileType;
    MechanicsTypeEntry<IPlayerController> playerControllerType;
    MechanicsTypeEntry<MechanicLevelData> levelDataType;
    MechanicsTypeEntry<MechanicConfigSpreadsheet, std::string> configSpreadSheetType;
};

}  // namespace Mechanics
