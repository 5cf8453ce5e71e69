/*
 * Keeps the registry of mechanics and tracks which one is running. Two kinds of state are held
 * apart: names, class names and factories shared by the whole process, and each world's pool of
 * models with its current one. Init installs the class table, and mechanics may hand in factories
 * before or after that. A part finds its mechanic through the outermost namespace of its class,
 * and the first request for that mechanic's model creates it. SetCurrentMechanic then only picks
 * among models that already exist.
 */
#include "framework/MechanicsConnector.h"


#include <cstdlib>

#include "core/IConnectedMechanic.h"
#include "core/ROOT_DebugManager.h"
#include "core/Services.h"
#include "engine/core/Log.h"
#include "engine/core/TypeNames.h"
#include "framework/E_ConfigSpreadsheet.h"
#include "framework/E_LevelData.h"
#include "framework/HnS_LevelData.h"
#include "framework/IMainManager.h"
#include "framework/M3_LevelData.h"
#include "framework/MRG_LevelData.h"
#include "framework/MechanicConfigSpreadsheet.h"
#include "framework/ML_LevelData.h"
#include "framework/TM_ConfigSpreadsheet.h"
#include "framework/TM_LevelData.h"

namespace Mechanics {

namespace {

// The registrations: which mechanics exist and what makes their parts; the same for every world.
struct RegistryState {
    // Set by Init alone, whereas keyToTypesSet also turns true when a caller installs a table
    // directly.
    bool initialized = false;
    // Ties each enum value to its short key and its outermost namespace. A key or namespace that
    // is not listed here resolves to NONE.
    std::vector<MechanicsMetaData> keyToMetaData{
        {MechanicsEnum::TIME_MANAGEMENT, "TM", "TimeManagement"},
        {MechanicsEnum::MERGE, "MRG", "Merge"},
        {MechanicsEnum::MATCH_3, "M3", "Match3"},
        {MechanicsEnum::HACK_N_SLASH, "HnS", "HackNSlash"},
        {MechanicsEnum::MYSTERY_LOCATION, "ML", "MysteryLocation"},
        {MechanicsEnum::EXAMPLE, "E", "Example"},
    };
    MechanicsConnector::TypesTable keyToTypes;
    bool keyToTypesSet = false;
    // Factories handed in before the class table exists, in order of arrival.
    // SetMechanicKeyToTypes applies them and empties the list.
    std::vector<std::pair<std::string, MechanicsTypes>> pendingFactories;
};

RegistryState& State() {
    static RegistryState* state = new RegistryState();  // never destroyed: parts may register late
    return *state;
}

// The connected mechanic as core asks about it (its key); provided while one is connected.
struct ConnectedMechanic : Root::IConnectedMechanic {
    std::string key;
    const std::string& MechanicKey() const override { return key; }
};

// A world's mechanics: their models and which one is connected.
struct WorldMechanics {
    // Core is given this member's address, so it has to live as long as the world's state and not
    // just for one call.
    ConnectedMechanic connected;
    // Each model is held by pointer, so the raw pointers handed out stay valid when the vector
    // grows. A type has at most one entry, because GetMechanicsModel searches before it adds.
    std::vector<std::pair<MechanicsEnum, std::unique_ptr<MechanicsModel>>> pool;
    // Points into pool and owns nothing; null when the chosen type has no model.
    MechanicsModel* currentModel = nullptr;
    // The type last asked for. It is set even when that type has no model, so it can name a
    // mechanic while currentModel is null.
    MechanicsEnum currentType = MechanicsEnum::NONE;
    engine::Event<MechanicsEnum> modelChanged;
};

// For callers that know a world exists; FindConnected is the one that checks.
WorldMechanics& Connected() { return Root::Service<WorldMechanics>(); }

// Null without a world: nothing is connected then.
WorldMechanics* FindConnected() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? &Root::Services::Of(*world).Get<WorldMechanics>() : nullptr;
}

// Takes the name from ClassNameText, which record classes such as M3_LevelData also return from
// ClassName, so the name that is saved and the name searched for on reading cannot drift apart.
template <class T>
MechanicsTypeEntry<MechanicLevelData> LevelDataEntry() {
    return {std::string(T::ClassNameText), [] { return std::make_unique<T>(); }};
}

// The name is passed by hand and has to match the class in T. The id given at creation goes to the
// document's constructor.
template <class T>
MechanicsTypeEntry<MechanicConfigSpreadsheet, std::string> ConfigEntryOf(std::string name) {
    return {std::move(name), [](std::string id) { return std::make_unique<T>(std::move(id)); }};
}

// Classes of the mechanics that are named here but not yet creatable by the registry.
template <class T, class... Args>
MechanicsTypeEntry<T, Args...> NamedOnly(std::string name) {
    // The factory stays null until SetMechanicFactories fills it in; the name listed here decides
    // which class may do so.
    return {std::move(name), nullptr};
}

const MechanicsMetaData* FindMeta(MechanicsEnum type) {
    for (auto& m : State().keyToMetaData)
        if (m.mechanicsEnum == type) return &m;
    return nullptr;
}

}  // namespace

// Builds the table locally and installs it in one step. A repeated call builds another table that
// SetMechanicKeyToTypes turns down, so factories handed in meanwhile are kept.
void MechanicsConnector::Init() {
    TypesTable table;
    using ConfigEntry = MechanicsTypeEntry<MechanicConfigSpreadsheet, std::string>;
    auto add = [&](std::string key, std::string ns, std::string profile, std::string controller,
                   MechanicsTypeEntry<MechanicLevelData> levelData, ConfigEntry config) {
        MechanicsTypes t;
        // Names are joined with a dot: "Merge" and "MRG_PlayerProfile" are listed as
        // "Merge.MRG_PlayerProfile". An empty name leaves the entry at its default.
        if (!profile.empty()) t.playerProfileType = NamedOnly<IPlayerProfile>(ns + "." + profile);
        if (!controller.empty()) t.playerControllerType = NamedOnly<IPlayerController>(ns + "." + controller);
        t.levelDataType = std::move(levelData);
        t.configSpreadSheetType = std::move(config);
        table.emplace_back(std::move(key), std::move(t));
    };
    add("TM", "TimeManagement", "TM_PlayerProfile", "TM_PlayerController", LevelDataEntry<TimeManagement::TM_LevelData>(),
        ConfigEntryOf<TimeManagement::TM_ConfigSpreadsheet>("TimeManagement.TM_ConfigSpreadsheet"));
    // The merge and match-3 documents' sheets are the mechanics' own: each hands in its factory when it registers.
    add("MRG", "Merge", "MRG_PlayerProfile", "MRG_PlayerController", LevelDataEntry<Merge::MRG_LevelData>(),
        NamedOnly<MechanicConfigSpreadsheet, std::string>("Merge.MRG_ConfigSpreadsheet"));
    add("M3", "Match3", "M3_PlayerProfile", "M3_PlayerController", LevelDataEntry<Match3::M3_LevelData>(),
        NamedOnly<MechanicConfigSpreadsheet, std::string>("Match3.M3_ConfigSpreadSheet"));
    // HnS and ML list a level record only: no profile, no controller and no configuration
    // document.
    add("HnS", "HackNSlash", "", "", LevelDataEntry<HackNSlash::HnS_LevelData>(), {});
    add("ML", "MysteryLocation", "", "", LevelDataEntry<MysteryLocation::ML_LevelData>(), {});
    add("E", "Example", "E_PlayerProfile", "E_PlayerController", LevelDataEntry<Example::E_LevelData>(),
        ConfigEntryOf<Example::E_ConfigSpreadsheet>("Example.E_ConfigSpreadsheet"));
    // Also applies the factories that were waiting, so they are in place before initialized turns
    // true.
    SetMechanicKeyToTypes(std::move(table));
    State().initialized = true;
}

bool MechanicsConnector::IsInitialized() { return State().initialized; }
MechanicsModel* MechanicsConnector::CurrentMechanicsModel() {
    WorldMechanics* w = FindConnected();
    return w ? w->currentModel : nullptr;
}
// Null without a current model, and also while the current model has no level manager registered.
ILevelManager* MechanicsConnector::CurrentLevelManager() {
    MechanicsModel* model = CurrentMechanicsModel();
    return model ? model->LevelManager.Get() : nullptr;
}
// Answers with the type last requested, even one without a model. GetCurrentMechanicType answers
// from the model that is actually current.
MechanicsEnum MechanicsConnector::CurrentMechanicsType() {
    WorldMechanics* w = FindConnected();
    return w ? w->currentType : MechanicsEnum::NONE;
}
bool MechanicsConnector::IsMechanicConnected() { return CurrentMechanicsModel() != nullptr; }
bool MechanicsConnector::IsThisMechanicConnected(MechanicsEnum type) {
    // Asks the model that is current, not the last type asked for: a type without a model
    // leaves the previous model current, and that one must not pass for the new type.
    return IsMechanicConnected() && GetCurrentMechanicType() == type;
}
// The event belongs to the current world, so its handlers hear of changes in that world only.
engine::Event<MechanicsEnum>& MechanicsConnector::MechanicsModelChanged() { return Connected().modelChanged; }

// Looks without creating, which is how SetCurrentMechanic can tell that a mechanic has no model.
MechanicsModel* MechanicsConnector::PeekMechanicsModel(MechanicsEnum type) {
    WorldMechanics* w = FindConnected();
    if (!w) return nullptr;
    for (auto& [t, model] : w->pool)
        if (t == type) return model.get();
    return nullptr;
}

// Finds the model or creates it. Parts come here through their Model(), so the first part of a
// mechanic to ask brings its model into being. NONE never gets one.
MechanicsModel* MechanicsConnector::GetMechanicsModel(MechanicsEnum type) {
    if (type == MechanicsEnum::NONE) return nullptr;
    if (auto* model = PeekMechanicsModel(type)) return model;
    auto& pool = Connected().pool;
    pool.emplace_back(type, std::make_unique<MechanicsModel>());
    return pool.back().second.get();
}

// An empty or unknown key turns into NONE and so disconnects the current mechanic.
void MechanicsConnector::SetCurrentMechanic(std::string_view key) { SetCurrentMechanic(GetMechanicType(key)); }

void MechanicsConnector::SetCurrentMechanic(MechanicsEnum type) {
    // Without a world there is nothing to connect.
    WorldMechanics* connected = FindConnected();
    if (!connected) return;
    auto& s = *connected;
    engine::Log::Info("SetCurrentMechanic " + std::string(MechanicsEnumName(type)));
    s.currentType = type;
    const MechanicsMetaData* meta = type == MechanicsEnum::NONE ? nullptr : FindMeta(type);
    // A type without a metadata row uses its enum name as the key.
    s.connected.key = meta ? meta->mechanicKey : std::string(MechanicsEnumName(type));
    // Done after the key is set, so core does not read the previous mechanic's key. Only the type
    // is tested here, so a mechanic without a model is provided too.
    Root::Provide<Root::IConnectedMechanic>(type == MechanicsEnum::NONE ? nullptr : &s.connected);
    if (type == MechanicsEnum::NONE) {
        s.currentModel = nullptr;
    } else {
        MechanicsModel* model = PeekMechanicsModel(type);
        // The error is logged but does not end the call: currentModel becomes null and the change
        // is still announced.
        if (!model) {
            Root::ROOT_DebugManager::LogError("<span style='color:red'>SetCurrentMechanic() ERROR: There is no " +
                                              std::string(MechanicsEnumName(type)) + " mechanic in pool!</span>");
        }
        // Without a model of its own nothing is current: keeping the previous one would let
        // another mechanic answer for this type's level.
        s.currentModel = model;
    }
    // Raised last, once type, key and model are all updated, so handlers can query the new state.
    // It is raised even when the same type is set again.
    s.modelChanged.Raise(type);
}

const MechanicsConnector::TypesTable& MechanicsConnector::MechanicKeyToTypes() { return State().keyToTypes; }

// The first table wins. Later ones are refused with false, which protects the factories already
// merged into it.
bool MechanicsConnector::SetMechanicKeyToTypes(TypesTable table) {
    auto& s = State();
    if (s.keyToTypesSet) return false;
    s.keyToTypes = std::move(table);
    // Has to be true before the loop below, or SetMechanicFactories would queue the factories
    // again instead of applying them.
    s.keyToTypesSet = true;
    // Moved to a local first, so the loop does not walk the list that SetMechanicFactories can
    // append to.
    auto pending = std::move(s.pendingFactories);
    s.pendingFactories.clear();
    // A refused set is logged and the remaining ones are still applied; the return value does not
    // reflect it.
    for (auto& [key, factories] : pending)
        if (!SetMechanicFactories(key, factories))
            engine::Log::Error("Factories of " + key + " name classes the mechanics table does not list for it.");
    return true;
}

// All or nothing: every entry is checked before one is copied, so a mismatch leaves the table as
// it was. Before the table exists the set is only queued and true is returned, so a wrong name
// then surfaces later as a logged error.
bool MechanicsConnector::SetMechanicFactories(std::string_view key, const MechanicsTypes& factories) {
    if (!State().keyToTypesSet) {
        State().pendingFactories.emplace_back(std::string(key), factories);
        return true;
    }
    MechanicsTypes* target = nullptr;
    for (auto& [k, types] : State().keyToTypes)
        if (k == key) target = &types;
    if (!target) return false;
    // An entry without a factory always fits. One with a factory must name the listed class:
    // "Merge.MRG_ConfigSpreadsheet" fits under "MRG" but is refused under "M3".
    auto fits = [](const auto& given, const auto& listed) {
        return !given.CanCreate() || given.className == listed.className;
    };
    if (!fits(factories.playerProfileType, target->playerProfileType) ||
        !fits(factories.playerControllerType, target->playerControllerType) ||
        !fits(factories.levelDataType, target->levelDataType) ||
        !fits(factories.configSpreadSheetType, target->configSpreadSheetType))
        return false;
    // Copies only the factory. An entry without one leaves an existing factory in place, so a
    // mechanic can hand in just the parts it has.
    auto take = [](const auto& given, auto& listed) {
        if (given.CanCreate()) listed.create = given.create;
    };
    take(factories.playerProfileType, target->playerProfileType);
    take(factories.playerControllerType, target->playerControllerType);
    take(factories.levelDataType, target->levelDataType);
    take(factories.configSpreadSheetType, target->configSpreadSheetType);
    return true;
}

const std::vector<MechanicsMetaData>& MechanicsConnector::MechanicKeyToMetaData() { return State().keyToMetaData; }

// The result points into the registry's table, so callers must not delete it.
const MechanicsTypes* MechanicsConnector::GetMechanicTypes(std::string_view key) {
    if (key.empty()) return nullptr;
    for (auto& [k, types] : State().keyToTypes)
        if (k == key) return &types;
    return nullptr;
}

// Goes through the metadata because the table is keyed by text, not by enum.
const MechanicsTypes* MechanicsConnector::GetMechanicTypes(MechanicsEnum type) {
    const MechanicsMetaData* meta = FindMeta(type);
    return meta ? GetMechanicTypes(meta->mechanicKey) : nullptr;
}

// Throws for NONE and other types without metadata, where the lookups by pointer return null. The
// reference stays valid because the registry is never destroyed.
const std::string& MechanicsConnector::GetMechanicKey(MechanicsEnum type) {
    const MechanicsMetaData* meta = FindMeta(type);
    if (!meta) throw MechanicNotFoundError("No mechanic key for " + std::string(MechanicsEnumName(type)));
    return meta->mechanicKey;
}

// The match is exact and case-sensitive: "MRG" gives MERGE, "mrg" gives NONE.
MechanicsEnum MechanicsConnector::GetMechanicType(std::string_view key) {
    if (key.empty()) return MechanicsEnum::NONE;
    for (auto& m : State().keyToMetaData)
        if (m.mechanicKey == key) return m.mechanicsEnum;
    return MechanicsEnum::NONE;
}

// Finds the type by comparing the current model's address with those in the pool, so it cannot
// name a mechanic that has no model.
MechanicsEnum MechanicsConnector::GetCurrentMechanicType() {
    WorldMechanics* s = FindConnected();
    if (!s || !s->currentModel) return MechanicsEnum::NONE;
    for (auto& [t, model] : s->pool)
        if (model.get() == s->currentModel) return t;
    return MechanicsEnum::NONE;
}

// Returns the key of the first mechanic, in the order the models were created, whose document has
// a row for the location. If two documents list it, the earlier model wins.
std::string MechanicsConnector::GetLocationType(std::string_view location) {
    // Only rejects blank names. Spaces around a real name are kept, so " Harbor" is looked up with
    // its leading space.
    if (location.find_first_not_of(" \t\r\n") == std::string_view::npos) return "";
    const std::string name(location);
    WorldMechanics* connected = FindConnected();
    if (!connected) return "";
    for (auto& [type, model] : connected->pool) {
        // A model without a document is passed over, so the answer can be "" until the documents
        // have loaded.
        if (model->ConfigSpreadsheet && model->ConfigSpreadsheet->HasLocationsRow(name)) {
            const MechanicsMetaData* meta = FindMeta(type);
            return meta ? meta->mechanicKey : "";
        }
    }
    return "";
}

// Only a registered main manager can hold this at false: an empty pool, or models without a main
// manager, count as loaded.
bool MechanicsConnector::AreMechanicsSpreadSheetsLoaded() {
    WorldMechanics* connected = FindConnected();
    if (!connected) return true;
    for (auto& [type, model] : connected->pool) {
        IMainManager* main = model->MainManager.Get();
        if (main && !main->AreSheetsLoaded()) return false;
    }
    return true;
}

// Null for an unknown key; otherwise the caller owns the new record.
std::unique_ptr<MechanicLevelData> MechanicsConnector::CreateMechanicLevelData(std::string_view key) {
    const MechanicsTypes* types = GetMechanicTypes(key);
    return types ? types->levelDataType.Create() : nullptr;
}

std::unique_ptr<MechanicLevelData> MechanicsConnector::CreateMechanicLevelData(MechanicsEnum type) {
    const MechanicsTypes* types = GetMechanicTypes(type);
    return types ? types->levelDataType.Create() : nullptr;
}

// Searches by the full class name across all mechanics, so the caller needs no key. A name the
// table does not list gives null.
std::unique_ptr<MechanicLevelData> MechanicsConnector::CreateMechanicLevelDataOfClass(std::string_view className) {
    if (className.empty()) return nullptr;
    for (auto& [key, types] : State().keyToTypes)
        if (types.levelDataType.className == className) return types.levelDataType.Create();
    return nullptr;
}

MechanicsEnum MechanicsConnector::GetMechanicTypeFromNamespace(std::string_view ns) {
    for (auto& m : State().keyToMetaData)
        if (m.mechanicNamespace == ns) return m.mechanicsEnum;
    return MechanicsEnum::NONE;
}

// A class Merge::Board::Tile yields "Merge" and so MERGE. A class in no namespace yields "", which
// matches no row and gives NONE.
MechanicsEnum MechanicsConnector::GetMechanicTypeFromClass(const std::type_info& cls) {
    return GetMechanicTypeFromNamespace(BaseNamespaceOf(QualifiedClassName(cls)));
}

// Throws for a class outside every mechanic, because GetMechanicKey has no key for NONE.
const std::string& MechanicsConnector::GetMechanicKeyFromClass(const std::type_info& cls) {
    return GetMechanicKey(GetMechanicTypeFromClass(cls));
}

// Lists types in the order their models were created, and only those that have one; a registered
// mechanic with no model yet is absent.
std::vector<MechanicsEnum> MechanicsConnector::GetAvailableMechanicsKeys() {
    std::vector<MechanicsEnum> out;
    if (WorldMechanics* connected = FindConnected())
        for (auto& [type, model] : connected->pool) out.push_back(type);
    return out;
}

std::string MechanicsConnector::BaseNamespaceOf(std::string_view qualifiedClassName) {
    // Template arguments may hold "::" of their own; only the class's own name counts.
    std::string_view name = qualifiedClassName.substr(0, qualifiedClassName.find('<'));
    // The last "::" cuts off the class name, then the first one ends the outermost segment:
    // "Merge::Board::Tile" becomes "Merge::Board", then "Merge". For "Holder<Match3::Gem>" only
    // "Holder" is left to search, so the result is "" and not a piece of the argument.
    const size_t last = name.rfind("::");
    if (last == std::string_view::npos) return "";
    std::string_view ns = name.substr(0, last);
    return std::string(ns.substr(0, ns.find("::")));
}

// type_info::name() may return a mangled name on some compilers, and BaseNamespaceOf needs the
// readable form with its "::" separators.
std::string MechanicsConnector::QualifiedClassName(const std::type_info& cls) {
    return engine::DemangledName(cls);
}

}  // namespace Mechanics
