#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "framework/MechanicsEnum.h"
#include "framework/MechanicsMetaData.h"
#include "framework/MechanicsModel.h"
#include "framework/MechanicsTypes.h"

namespace Mechanics {

class MechanicLevelData;

// Thrown by GetMechanicKey for a type that has no key (NONE), so callers can tell it apart.
class MechanicNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// The one registry through which the core reaches the mechanic of the running level.
// Main thread only; lives for the whole program.
class MechanicsConnector {
public:
    using TypesTable = std::vector<std::pair<std::string, MechanicsTypes>>;

    static void Init();
    static bool IsInitialized();

    static MechanicsModel* CurrentMechanicsModel();
    // The current model's level manager; null without a model or a level manager.
    static ILevelManager* CurrentLevelManager();
    static MechanicsEnum CurrentMechanicsType();
    static bool IsMechanicConnected();
    // True while a model is current and it is the model of this type.
    static bool IsThisMechanicConnected(MechanicsEnum type);
    static engine::Event<MechanicsEnum>& MechanicsModelChanged();

    // NONE gives null and creates nothing; any other type is created empty on first request.
    static MechanicsModel* GetMechanicsModel(MechanicsEnum type);
    static MechanicsModel* PeekMechanicsModel(MechanicsEnum type);
    static void SetCurrentMechanic(std::string_view key);
    static void SetCurrentMechanic(MechanicsEnum type);

    // Key order "TM", "MRG", "M3", "HnS", "ML", "E".
    static const TypesTable& MechanicKeyToTypes();
    // Ignored (returns false) once the table is set.
    static bool SetMechanicKeyToTypes(TypesTable table);
    static const std::vector<MechanicsMetaData>& MechanicKeyToMetaData();
    // The factories of a mechanic's classes, given by the mechanic from above this folder.
    // An entry with a factory replaces the table's factory of the class of the same name;
    // false (and nothing changed) for an unknown key or a class name that the table does not
    // list for that key. Given before the table is set, they are kept and applied when it is.
    static bool SetMechanicFactories(std::string_view key, const MechanicsTypes& factories);

    static const MechanicsTypes* GetMechanicTypes(std::string_view key);
    static const MechanicsTypes* GetMechanicTypes(MechanicsEnum type);
    // Throws MechanicNotFoundError for NONE.
    static const std::string& GetMechanicKey(MechanicsEnum type);
    static MechanicsEnum GetMechanicType(std::string_view key);
    static MechanicsEnum GetCurrentMechanicType();
    static std::string GetLocationType(std::string_view location);
    static bool AreMechanicsSpreadSheetsLoaded();

    static std::unique_ptr<MechanicLevelData> CreateMechanicLevelData(std::string_view key);
    static std::unique_ptr<MechanicLevelData> CreateMechanicLevelData(MechanicsEnum type);
    // Only the record classes of the types table can be made this way; null otherwise.
    static std::unique_ptr<MechanicLevelData> CreateMechanicLevelDataOfClass(std::string_view className);

    static MechanicsEnum GetMechanicTypeFromNamespace(std::string_view ns);
    static MechanicsEnum GetMechanicTypeFromClass(const std::type_info& cls);
    static const std::string& GetMechanicKeyFromClass(const std::type_info& cls);
    static std::vector<MechanicsEnum> GetAvailableMechanicsKeys();

    // "TimeManagement::Sub::TM_X" -> "TimeManagement"; "" for a class outside any namespace.
    static std::string BaseNamespaceOf(std::string_view qualifiedClassName);
    static std::string QualifiedClassName(const std::type_info& cls);
};

}  // namespace Mechanics
