#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Mechanics {

class IPlayerProfile;
class IPlayerController;
class MechanicLevelData;
class MechanicConfigSpreadsheet;

// One class the registry can create for a mechanic: its qualified name and its factory.
// Either may be absent; an absent factory means the class cannot be made by the registry.
template <class T>
struct MechanicsTypeEntry {
    std::string className;
    std::function<std::unique_ptr<T>()> create;

    bool CanCreate() const { return static_cast<bool>(create); }
    std::unique_ptr<T> Create() const { return create ? create() : nullptr; }
};

// The classes the registry creates for one mechanic, in this order.
struct MechanicsTypes {
    MechanicsTypeEntry<IPlayerProfile> playerProfileType;
    MechanicsTypeEntry<IPlayerController> playerControllerType;
    MechanicsTypeEntry<MechanicLevelData> levelDataType;
    MechanicsTypeEntry<MechanicConfigSpreadsheet> configSpreadSheetType;
};

}  // namespace Mechanics
