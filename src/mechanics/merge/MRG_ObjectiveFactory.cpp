/*
 * Turns a kind name and a parameter string into an objective component on a game object.
 * CreateObjective picks the owner, maps the name to an enum value, adds the matching class and
 * then fills in ItemName and goal. It neither assigns a widget nor calls Init, so the caller does
 * both before the objective counts.
 */
#include "mechanics/merge/MRG_ObjectiveFactory.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "mechanics/merge/MRG_ObjectivesManager.h"

namespace Merge {

namespace {

// The names accepted as kinds. They are compared whole, so "MERGE" and "MERGE_5" cannot be
// mistaken for each other whatever their order here.
constexpr std::array<std::pair<std::string_view, MRG_ObjectiveTypeEnum>, 10> KIND_NAMES{{
    {"NONE", MRG_ObjectiveTypeEnum::NONE},
    {"CREATE", MRG_ObjectiveTypeEnum::CREATE},
    {"MERGE", MRG_ObjectiveTypeEnum::MERGE},
    {"MERGE_5", MRG_ObjectiveTypeEnum::MERGE_5},
    {"UNLOCK", MRG_ObjectiveTypeEnum::UNLOCK},
    {"DESTROY_ROCK", MRG_ObjectiveTypeEnum::DESTROY_ROCK},
    {"OPEN_CRATE", MRG_ObjectiveTypeEnum::OPEN_CRATE},
    {"HARVEST", MRG_ObjectiveTypeEnum::HARVEST},
    {"CATCH_FLYING_OBJECTS", MRG_ObjectiveTypeEnum::CATCH_FLYING_OBJECTS},
    {"COLLECT", MRG_ObjectiveTypeEnum::COLLECT},
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// The switch has no default: a new enumerator needs its own case here as well as a name in
// KIND_NAMES, or it ends in the null return.
MRG_Objective* AddKind(engine::GameObject& owner, MRG_ObjectiveTypeEnum kind) {
    switch (kind) {
        case MRG_ObjectiveTypeEnum::CREATE: return owner.AddComponent<MRG_ObjectiveProduce>();
        case MRG_ObjectiveTypeEnum::MERGE: return owner.AddComponent<MRG_ObjectiveMerge>();
        case MRG_ObjectiveTypeEnum::MERGE_5: return owner.AddComponent<MRG_ObjectiveMerge_5>();
        case MRG_ObjectiveTypeEnum::UNLOCK: return owner.AddComponent<MRG_ObjectiveUnlock>();
        case MRG_ObjectiveTypeEnum::DESTROY_ROCK: return owner.AddComponent<MRG_ObjectiveDestroyRock>();
        case MRG_ObjectiveTypeEnum::OPEN_CRATE: return owner.AddComponent<MRG_ObjectiveOpenCrate>();
        case MRG_ObjectiveTypeEnum::HARVEST: return owner.AddComponent<MRG_ObjectiveHarvest>();
        case MRG_ObjectiveTypeEnum::CATCH_FLYING_OBJECTS: return owner.AddComponent<MRG_ObjectiveCatchFlyingObjects>();
        case MRG_ObjectiveTypeEnum::COLLECT: return owner.AddComponent<MRG_ObjectiveCollect>();
        case MRG_ObjectiveTypeEnum::NONE: break;
    }
    return nullptr;
}

}  // namespace

MRG_ObjectiveTypeEnum MRG_ObjectiveFactory::GetObjectiveTypeEnum(std::string_view name) {
    for (const auto& [kindName, kind] : KIND_NAMES)
        if (EqualsIgnoringCase(kindName, name)) return kind;
    Root::ROOT_DebugManager::LogError("Error on parsing enum objective type: Objective type not found! Type:" +
                                      std::string(name) + "\nno kind is named \"" + std::string(name) + "\"");
    return MRG_ObjectiveTypeEnum::NONE;
}

MRG_Objective* MRG_ObjectiveFactory::CreateObjective(const std::string& name, const std::string& parameters,
                                                     engine::GameObject* owner) {
    // The manager's object is looked up only when no owner was passed; without either there is
    // nothing to attach to and the result is null.
    if (!owner)
        if (MRG_ObjectivesManager* manager = Root::Reach<MRG_ObjectivesManager>()) owner = &manager->GetGameObject();
    if (!owner) return nullptr;
    // An unknown name has logged its error by now and arrives as NONE, so it gives null just like
    // the name "NONE", which logs nothing. SetObjectiveParameters accepts that null.
    MRG_Objective* objective = AddKind(*owner, GetObjectiveTypeEnum(name));
    SetObjectiveParameters(parameters, objective);
    return objective;
}

void MRG_ObjectiveFactory::SetObjectiveParameters(const std::string& parameters, MRG_Objective* objective) {
    if (!objective) return;
    // These defaults serve a string without a "*": "Egg" means one Egg.
    int goal = 1;
    std::string item = parameters;
    if (const size_t star = parameters.find(CHAR_TO_SPLIT); star != std::string::npos) {
        const std::string_view count(parameters.data(), star);
        // The part after the first "*" up to the next one, as a split's second part.
        const size_t end = parameters.find(CHAR_TO_SPLIT, star + 1);
        // For "5*Egg*9", star is 1 and end is 5, so the length is 5 - 1 - 1 = 3 and the item is
        // "Egg"; the rest is dropped.
        item = parameters.substr(star + 1, end == std::string::npos ? std::string::npos : end - star - 1);
        // Parsed into its own variable so that goal stays 1 unless the whole text is a number.
        // "5x" stops before the end, an empty count is invalid and a number too large for int
        // reports an error.
        int parsed = 0;
        const auto [ptr, ec] = std::from_chars(count.data(), count.data() + count.size(), parsed);
        if (ec == std::errc() && ptr == count.data() + count.size()) goal = parsed;
    }
    // "Any" in whatever case is stored as an empty ItemName, the form MRG_Objective::Counts takes
    // as every piece.
    objective->ItemName = EqualsIgnoringCase(item, ANY_ITEM) ? std::string() : item;
    objective->goal = goal;
}

}  // namespace Merge
