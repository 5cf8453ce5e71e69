#include "progress/ROOT_Slot.h"

#include <exception>
#include <set>

#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/Routine.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/ROOT_StoryLevelList.h"
#include "progress/SlotJsonConverter.h"

namespace Root {

namespace {

void Convert(ROOT_Slot& slot) {
    auto& convert = ROOT_ProgressServices::Get().convertToCurrentVersion;
    if (convert) convert(slot);
}

// Each slot read during start-up waits for the profile to be ready before it converts.
// The slot may be replaced meanwhile; then there is nothing left to convert.
engine::Routine InitialConversion(std::weak_ptr<ROOT_Slot> slot) {
    co_await engine::WaitUntil{[] { return ROOT_PlayerProfile::IsPPInitialized(); }};
    auto s = slot.lock();
    if (!s) co_return;
    // No read is on the stack any more to keep the text: the slot stays as it was read.
    try {
        Convert(*s);
    } catch (const std::exception& e) {
        ROOT_DebugManager::PromptError(std::string("Slot \"") + s->playerName + "\" was not converted: " + e.what());
    }
}

}  // namespace

ROOT_Slot::ROOT_Slot(const std::optional<std::string>& name) : playerName(name.value_or(CONSTANTS::DEFAULT_PLAYER_NAME)) {
    if (auto levels = ROOT_ProgressServices::Get().storyLevels)
        for (auto& level : levels->Levels()) AddNewStoryLevelToSave(level.id);
}

std::shared_ptr<LevelData> ROOT_Slot::MakeLevelEntry(const std::string& levelId) const {
    const std::string type = ROOT_PlayerProfile::GetLevelType(levelId, true);
    if (type.empty()) {
        ROOT_DebugManager::PromptError("Level " + levelId + " has no mechanic type and is left out of the save.");
        return nullptr;
    }
    auto root = std::make_shared<ROOT_LevelData>();
    root->levelType = type;
    std::shared_ptr<Mechanics::MechanicLevelData> mechanic = Mechanics::MechanicsConnector::CreateMechanicLevelData(type);
    return std::make_shared<LevelData>(std::move(root), std::move(mechanic));
}

bool ROOT_Slot::AddNewStoryLevelToSave(const std::string& levelId) {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (profile && profile->SlotsCount() > 0 && profile->IsLevelUnlocked(levelId))
        profile->SetCurrentLevelWithoutLogic(levelId);

    auto entry = MakeLevelEntry(levelId);
    if (!entry) return false;
    levelsDatas[levelId] = std::move(entry);

    auto levels = ROOT_ProgressServices::Get().storyLevels;
    if (profile && levels && !levels->Levels().empty() && levelsDatas.back().first == levels->Levels().back().id)
        profile->LastLevel(levelsDatas.back().first);
    return true;
}

std::string ROOT_Slot::Serialize() const { return SlotJsonConverter::Serialize(*this); }

void ROOT_Slot::UpdateData() {
    UpdateLevelDatas();
    UseConverters();
}

void ROOT_Slot::UpdateLevelDatas() {
    auto levels = ROOT_ProgressServices::Get().storyLevels;
    if (!levels) return;
    LevelsMap rebuilt;
    for (auto& level : levels->Levels()) {
        auto it = levelsDatas.find(level.id);
        if (it != levelsDatas.end()) {
            rebuilt[level.id] = it->second;
        } else if (auto entry = MakeLevelEntry(level.id)) {
            rebuilt[level.id] = std::move(entry);
        }
    }
    // Compare the ids, not only their number: a sheet that swapped one level for another
    // must still give the new level its entry. Equal ids keep the slot's own order.
    std::set<std::string> savedIds, sheetIds;
    for (auto& [id, entry] : levelsDatas) savedIds.insert(id);
    for (auto& [id, entry] : rebuilt) sheetIds.insert(id);
    if (savedIds != sheetIds) levelsDatas = std::move(rebuilt);
}

void ROOT_Slot::UseConverters() {
    if (ROOT_PlayerProfile::IsPPInitialized()) {
        Convert(*this);
        return;
    }
    IAppRoot* host = Reach<IAppRoot>();
    std::weak_ptr<ROOT_Slot> self = weak_from_this();
    if (!host || self.expired()) {
        ROOT_DebugManager::PromptWarning("Slot conversion could not wait for the profile: no main manager to run it.");
        return;
    }
    host->RoutineHost().StartRoutine(InitialConversion(std::move(self)));
}

}  // namespace Root
