#include "progress/ROOT_PlayerProfile.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/io/SettingsStore.h"
#include "engine/core/World.h"
#include "progress/ISlotPreparation.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/ROOT_ResourcesManager.h"
#include "progress/ROOT_StoryLevelList.h"
#include "progress/SlotJsonConverter.h"

namespace Root {

namespace {

// Names are typed by players and end up in log lines and screens: keep them on one line.
std::string SanitizedName(const std::string& name) {
    std::string out = name;
    bool changed = false;
    for (char& c : out) {
        if (std::iscntrl(static_cast<unsigned char>(c))) {
            c = ' ';
            changed = true;
        }
    }
    if (changed)
        ROOT_DebugManager::PromptWarning("Profile name had line breaks or control characters; they became blanks: " +
                                         out);
    return out;
}

bool IsSlotKey(const std::string& key, const std::string& prefix) {
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(key.begin() + static_cast<std::ptrdiff_t>(prefix.size()), key.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

ROOT_PlayerProfile::ROOT_PlayerProfile() {
    if (auto levels = ROOT_ProgressServices::Get().storyLevels; levels && !levels->Levels().empty())
        currentLevel = levels->Levels().front().id;
    InitSlots();
    firstLaunch_ = Store().GetInt(CONSTANTS::FIRST_LAUNCH_KEY, 1) == 1;
    // The save below writes "selectedSlot"; keep the stored choice so start-up can still select it.
    const int storedSelection = Store().GetInt(SelectedSlotKey, 0);
    PrepareSlots(storedSelection);
    PrepareLastLevel();
}

engine::SettingsStore& ROOT_PlayerProfile::Store() const { return engine::SettingsStore::Of(engine::World::Current()); }

void ROOT_PlayerProfile::PrepareSlots(int storedSelection) {
    readGapInSlotKeys_ = false;
    for (int i = 0; i < MAX_SLOTS_NUMBER; ++i) ReadSlotToIndex(i);
    if (storedSelection >= 0 && storedSelection < SlotsCount()) selectedSlot = storedSelection;
    // Slots read past a gap were moved down; a clean save leaves no stale key behind them.
    ForcedSave(readGapInSlotKeys_);
}

void ROOT_PlayerProfile::PrepareLastLevel() {
    ROOT_Slot* slot = SelectedSlot();
    auto levels = ROOT_ProgressServices::Get().storyLevels;
    if (!slot || !levels || levels->Levels().empty() || slot->levelsDatas.empty()) return;
    if (slot->levelsDatas.back().first == levels->Levels().back().id) lastLevel_ = slot->levelsDatas.back().first;
}

std::string ROOT_PlayerProfile::StoredSlotText(const std::string& slotKey) const {
    engine::SettingsStore& store = Store();
    if (store.HasKey(slotKey)) return store.GetString(slotKey, "");
    auto row = store.Unreadable().find(slotKey);
    return row != store.Unreadable().end() ? row->second.text : "";
}

void ROOT_PlayerProfile::ReadSlotToIndex(int index) {
    const std::string text = StoredSlotText(SlotKey(index));
    if (index == 0 || !text.empty()) DecodeSlotAtIndex(text, index);
}

void ROOT_PlayerProfile::DecodeSlotAtIndex(const std::string& text, int index) {
    if (index < 0) return;
    // The backup is named after the key the text was stored under, also when it moves down.
    const std::string storedKey = SlotKey(index);
    SaveReadReport report;
    // A row of the wrong kind may still hold a good slot: it is read, and kept all the same.
    auto row = Store().Unreadable().find(storedKey);
    if (row != Store().Unreadable().end())
        report.Add("its settings row is of kind \"" + row->second.kind + "\", which its value does not fit");
    if (index > SlotsCount()) {
        ROOT_DebugManager::PromptWarning("Slot key " + SlotKey(index) + " follows a missing slot; it is read as slot " +
                                         std::to_string(SlotsCount()) + ".");
        readGapInSlotKeys_ = true;
        index = SlotsCount();
    }
    if (index >= SlotsCount()) AddNewSlotWithoutChecks();

    // Whatever fails while reading, the stored text must reach its backup before a save.
    try {
        std::shared_ptr<ROOT_Slot> read = SlotJsonConverter::Deserialize(text, report);
        if (read) {
            slots[static_cast<size_t>(index)] = read;
            read->UpdateData();
        }
    } catch (const std::exception& e) {
        report.Add(std::string("reading it failed: ") + e.what());
    }
    if (!report.Clean()) BackupSlotText(storedKey, text, report.problems.front());
}

void ROOT_PlayerProfile::BackupSlotText(const std::string& slotKey, const std::string& text, const std::string& problem) {
    if (text.empty()) return;  // an empty row holds no progress
    engine::SettingsStore& store = Store();
    const std::string base = slotKey + "_backup";
    std::string key = base;
    // A backup row the store could not read is still somebody's progress: never write over it.
    for (int n = 2; store.HasKey(key) || store.Unreadable().contains(key); ++n) {
        if (StoredSlotText(key) == text) return;  // kept already
        key = base + std::to_string(n);
    }
    store.SetString(key, text);
    ROOT_DebugManager::PromptError("Slot " + slotKey + " could not be read fully (" + problem +
                                   "); its saved text is kept under " + key + ".");
}

void ROOT_PlayerProfile::KeepUnreadableRow(const std::string& slotKey) {
    auto row = Store().Unreadable().find(slotKey);
    if (row == Store().Unreadable().end()) return;
    const engine::SettingsStore::UnreadableRow kept = row->second;  // the backup changes the store
    BackupSlotText(slotKey, kept.text, "its settings row is of kind \"" + kept.kind + "\", which its value does not fit");
}

void ROOT_PlayerProfile::SelectSlot(int index) {
    if (index < 0 || index >= SlotsCount()) return;
    DecodeSlotAtIndex(StoredSlotText(SlotKey(index)), index);
    selectedSlot = index;
    PrepareSelectedSlot();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnPlayerProfileSelected(CurrentName());
}

void ROOT_PlayerProfile::SelectLastSlot() { SelectSlot(SlotsCount() - 1); }

ROOT_Slot* ROOT_PlayerProfile::SelectedSlot() const {
    if (selectedSlot < 0 || selectedSlot >= SlotsCount()) {
        ROOT_DebugManager::PromptError("Selected slot " + std::to_string(selectedSlot) + " is not among the " +
                                       std::to_string(SlotsCount()) + " slots.");
        return nullptr;
    }
    return slots[static_cast<size_t>(selectedSlot)].get();
}

void ROOT_PlayerProfile::PrepareSelectedSlot() {
    ROOT_Slot* slot = SelectedSlot();
    if (!slot) return;
    // Achievements and tutorials read the slot, and the resources bind to it, before anything
    // shows: the blocker of the last slot's tutorial must not outlive it.
    ISlotPreparation* above = Reach<ISlotPreparation>();
    if (above) above->LoadAchievements();
    if (above) above->ResetTutorials();
    if (ROOT_ResourcesManager* resources = Reach<ROOT_ResourcesManager>()) resources->ResetResourceManager();
    if (above) above->HideButtonBlocker();
    if (slot->levelsDatas.empty()) return;
    // The player continues from the last level opened but not yet finished.
    for (auto it = slot->levelsDatas.rbegin(); it != slot->levelsDatas.rend(); ++it) {
        const ROOT_LevelData& record = it->second->RootData();
        if (record.unlocked && !record.completed) {
            currentLevel = it->first;
            return;
        }
    }
    currentLevel = slot->levelsDatas.front().first;
}

void ROOT_PlayerProfile::AddSlot(const std::string& name) {
    if (AreThereAnyAvailableSlots()) AddNewSlotWithoutChecks(name);
}

void ROOT_PlayerProfile::AddNewSlotWithoutChecks() { slots.push_back(std::make_shared<ROOT_Slot>()); }

void ROOT_PlayerProfile::AddNewSlotWithoutChecks(const std::string& name) {
    slots.push_back(std::make_shared<ROOT_Slot>(SanitizedName(name)));
}

void ROOT_PlayerProfile::InitSlots() {
    slots.clear();
    AddNewSlotWithoutChecks();
}

void ROOT_PlayerProfile::DeleteSlot(int index) {
    if (SlotsCount() == 1) {
        // The last profile gives way to an unnamed one, which the player names next.
        slots.clear();
        AddNewSlotWithoutChecks();
        selectedSlot = 0;
        Save(true);
        SelectSlot(0);
    } else {
        if (index < 0 || index >= SlotsCount()) return;
        slots.erase(slots.begin() + index);
        const bool selectedWent = index == selectedSlot;
        if (index < selectedSlot) --selectedSlot;  // the same profile stays selected
        else if (selectedWent) selectedSlot = std::min(index, SlotsCount() - 1);
        Save(true);
        // The one now in its place (or the last) is read back, prepared and announced.
        if (selectedWent) SelectSlot(selectedSlot);
    }
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnPlayerProfileChanged();
}

void ROOT_PlayerProfile::ResetAll() {
    InitSlots();
    // Saved before selecting: selecting reads the slot back from the store, which must not
    // hand back the progress that is being reset.
    Save(true);
    if (selectedSlot >= SlotsCount()) {
        selectedSlot = SlotsCount() - 1;
        SelectLastSlot();
        Save(true);
    }
}

std::vector<std::string> ROOT_PlayerProfile::SlotsNames() const {
    std::vector<std::string> names;
    for (auto& slot : slots) names.push_back(slot->playerName);
    return names;
}

std::string ROOT_PlayerProfile::CurrentName() const {
    if (slots.empty()) return "";
    ROOT_Slot* slot = SelectedSlot();
    return slot ? slot->playerName : "";
}

void ROOT_PlayerProfile::CurrentName(const std::string& name) {
    if (ROOT_Slot* slot = SelectedSlot()) slot->playerName = SanitizedName(name);
}

bool ROOT_PlayerProfile::Save(bool cleanFirst) { return WriteProfile(cleanFirst); }
bool ROOT_PlayerProfile::ForcedSave(bool cleanFirst) { return WriteProfile(cleanFirst); }

bool ROOT_PlayerProfile::WriteProfile(bool cleanFirst) {
    engine::SettingsStore& store = Store();
    if (cleanFirst) {
        // Only the slot keys go: the store also holds language, audio and other parts' keys.
        std::vector<std::string> stale;
        for (auto& [key, value] : store.All())
            if (IsSlotKey(key, SETTINGS_SAVE_PREFIX())) stale.push_back(key);
        for (auto& [key, row] : store.Unreadable())
            if (IsSlotKey(key, SETTINGS_SAVE_PREFIX())) stale.push_back(key);
        for (auto& key : stale) {
            KeepUnreadableRow(key);
            store.DeleteKey(key);
        }
    }
    store.SetString(VersionKey, Version);
    store.SetInt(SelectedSlotKey, selectedSlot);
    store.SetInt(CONSTANTS::FIRST_LAUNCH_KEY, firstLaunch_ ? 1 : 0);
    for (int i = 0; i < SlotsCount(); ++i) {
        KeepUnreadableRow(SlotKey(i));
        store.SetString(SlotKey(i), slots[static_cast<size_t>(i)]->Serialize());
    }
    // Committed off the frame: the profile is saved after most changes in play. The store reports
    // its own failures; a caller that must know the profile reached the disk asks the store's Save.
    return store.SaveInBackground();
}

}  // namespace Root
