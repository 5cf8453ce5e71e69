/*
 * Reads and changes the selected slot's resources for the rest of the program. An operation first
 * asks for the store, which rebinds if the selected slot has changed, then works on that store
 * directly. Paths that save also drop a binding that went stale and write the profile, and changes
 * of the two currencies can raise an event on the hub before that. The binding is a weak pointer
 * shared by these methods, so it does not keep a replaced slot alive.
 */
#include "progress/ROOT_ResourcesManager.h"

#include "content/ROOT_MainSpreadSheet.h"
#include "content/ROOT_ResourcesSheet.h"
#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_Resources.h"

namespace Root {

namespace {

// Null when a link is absent: no app root, no main spreadsheet or no Resources sheet. Both callers
// test for it, so filling the store and looking up code names simply find nothing.
const ROOT_ResourcesSheet* ResourcesSheet() {
    IAppRoot* main = Reach<IAppRoot>();
    const ROOT_MainSpreadSheet* sheets = main ? main->MainSpreadSheet() : nullptr;
    return sheets ? sheets->ResourcesSheet() : nullptr;
}

// The selected slot as the profile holds it, so the binding notices when the slot is replaced.
std::shared_ptr<ROOT_Slot> SelectedSlotShared() {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return nullptr;
    ROOT_Slot* selected = profile->SelectedSlot();
    // SelectedSlot gives a raw pointer, but the weak binding needs the owning one, so the owner is
    // found by address. A selected slot that is not in this list counts as none.
    for (auto& slot : profile->Slots())
        if (slot.get() == selected && selected) return slot;
    return nullptr;
}

}  // namespace

void ROOT_ResourcesManager::Init() {
    if (initialized_) return;
    ResetResourceManager();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnResourceManagerInitialized();
    // Set even when no slot was found. Later calls to Resources() then bind through
    // ResetResourceManager, so the event is not raised a second time.
    initialized_ = true;
}

void ROOT_ResourcesManager::ResetResourceManager() {
    bound_ = SelectedSlotShared();
    // Assigning a null shared pointer leaves the weak one empty, which counts as expired. One test
    // therefore covers no profile, no selection and a selection that is not in the profile's list.
    if (bound_.expired()) {
        ROOT_DebugManager::LogError("ROOT_ResourcesManager: there is no selected slot to take resources from.");
        return;
    }
    InitiateResources();
}

void ROOT_ResourcesManager::InitiateResources() {
    std::shared_ptr<ROOT_Slot> slot = bound_.lock();
    const ROOT_ResourcesSheet* sheet = ResourcesSheet();
    // Names the slot already knows are left alone, so this can run on each rebind: a balance of 40
    // stays 40 even if the sheet starts that resource at 10.
    if (slot && sheet) slot->resources.AddMissing(*sheet);
}

ROOT_Resources* ROOT_ResourcesManager::Resources() {
    std::shared_ptr<ROOT_Slot> slot = bound_.lock();
    // Tested on each call because the selection can change between two of them. With slot A bound
    // and slot B selected the pointers differ, and the binding moves to B before a store is handed
    // out.
    if (!slot || slot != SelectedSlotShared()) {
        // A change must never land in a slot that is no longer the selected one.
        if (!initialized_) Init();
        else ResetResourceManager();
        // Locked again because the rebinding replaced bound_; still null if it found no slot.
        slot = bound_.lock();
    }
    // The local lock ends here, so the raw pointer is good only while the profile holds the slot.
    // Fetch it anew for each operation instead of keeping it.
    return slot ? &slot->resources : nullptr;
}

bool ROOT_ResourcesManager::Knows(const std::string& name) {
    ROOT_Resources* store = Resources();
    ROOT_Resource found;
    return store && store->TryGetFromName(name, found);
}

int ROOT_ResourcesManager::GetResourceValueByName(const std::string& name) {
    ROOT_Resource resource;
    if (TryGetResourceByName(name, resource)) return resource.value;
    // The answer is 0, not the -1 that a failed lookup leaves in the resource.
    ROOT_DebugManager::LogError("Resource by name - " + name + " was not found. Returning 0");
    return 0;
}

bool ROOT_ResourcesManager::TryGetResourceByName(const std::string& name, ROOT_Resource& resource) {
    ROOT_Resources* store = Resources();
    if (!store) {
        // The same values the store gives for an unknown name, so callers see one form of "not
        // found".
        resource = ROOT_Resource("", -1);
        return false;
    }
    return store->TryGetFromName(name, resource);
}

bool ROOT_ResourcesManager::TryGetResourcesByTag(const std::string& tag, std::vector<ROOT_Resource>& list) {
    ROOT_Resources* store = Resources();
    return store && store->TryGetFromTag(tag, list);
}

void ROOT_ResourcesManager::AddTagToResource(const std::string& tag, const std::string& name) {
    if (ROOT_Resources* store = Resources()) store->AddTagToResource(tag, name);
}

// Has to run before the change: afterwards the name is known and there would be nothing to report.
// An empty name is passed over because it will not be created.
void ROOT_ResourcesManager::NoteCreation(const std::string& name) {
    if (!name.empty() && !Knows(name))
        ROOT_DebugManager::LogWarning("Resource " + name + " is not in the slot yet; it is created from 0.");
}

bool ROOT_ResourcesManager::AcceptsAddition(const std::string& name, int value) const {
    // Zero is accepted: it adds nothing, but an unknown resource is still created.
    if (value >= 0) return true;
    ROOT_DebugManager::LogWarning("Adding " + std::to_string(value) + " to " + name +
                                  " was refused: a negative amount is not an earning, spend it instead.");
    return false;
}

void ROOT_ResourcesManager::AddValueToResource(const std::string& name, int value, const std::string& sourceType,
                                               const std::string& source) {
    if (!AcceptsAddition(name, value)) return;
    NoteCreation(name);
    ROOT_Resources* store = Resources();
    if (!store) return;
    store->AddToResource(name, value, true);
    // A name still unknown after the addition was refused by the store, as a blank one is, so
    // there is nothing to announce or save.
    if (!Knows(name)) return;
    // Nothing earned is no change of currency either way.
    if (value > 0) CheckEventsForResource(name, value, sourceType, source);
    SaveResourcesToPlayerProfile();
    SaveProfile();
}

void ROOT_ResourcesManager::AddValueToResource(const std::string& name, int value) {
    if (!AcceptsAddition(name, value)) return;
    NoteCreation(name);
    ROOT_Resources* store = Resources();
    if (!store) return;
    store->AddToResource(name, value, true);
    SaveResourcesToPlayerProfile();
    SaveProfile();
}

// Does not look at the balance. Callers that must not overdraw go through SpendResource, which
// runs CanSpend first.
void ROOT_ResourcesManager::SubFromResource(const std::string& name, int value) {
    NoteCreation(name);
    if (ROOT_Resources* store = Resources()) store->SubFromResource(name, value, true);
}

bool ROOT_ResourcesManager::CanSpend(const std::string& name, int value) {
    if (name.empty()) return false;
    if (value <= 0) {
        ROOT_DebugManager::LogWarning("Spending " + std::to_string(value) + " of " + name +
                                      " was refused: only a positive amount is a spend.");
        return false;
    }
    ROOT_Resource resource;
    // An unknown name counts as a balance of 0, so a positive amount of it is refused below.
    const int balance = TryGetResourceByName(name, resource) ? resource.value : 0;
    // The whole balance may be spent: with 50 held, 50 passes and leaves 0, while 51 is refused.
    if (balance >= value) return true;
    ROOT_DebugManager::LogWarning("Spending " + std::to_string(value) + " of " + name + " was refused: the balance is " +
                                  std::to_string(balance) + ".");
    return false;
}

bool ROOT_ResourcesManager::SpendResource(const std::string& name, int value, const std::string& targetType,
                                          const std::string& target) {
    // Past this check the balance covers a positive value, so the name is known and the
    // subtraction creates nothing.
    if (!CanSpend(name, value)) return false;
    SubFromResource(name, value);
    // The sign marks it as spent: 30 goes in as -30 and is announced as 30. A positive int can
    // always be negated without overflow.
    CheckEventsForResource(name, -value, targetType, target);
    SaveResourcesToPlayerProfile();
    SaveProfile();
    return true;
}

void ROOT_ResourcesManager::CheckEventsForResource(const std::string& resourceName, int change,
                                                   const std::string& sourceType, const std::string& source) {
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    if (!hub) return;
    // A change of 0 falls on the spent side, which is why the adding path calls this only above 0.
    const bool earned = change > 0;
    const int amount = earned ? change : -change;
    // Only these two names raise events; a change to another resource, crowns included, passes
    // silently.
    if (resourceName == PREMIUM_CURRENCY) {
        if (earned) hub->OnPremiumCurrencyEarned(amount, sourceType, source);
        else hub->OnPremiumCurrencySpent(amount, sourceType, source);
    } else if (resourceName == VIRTUAL_CURRENCY) {
        if (earned) hub->OnVirtualCurrencyEarned(amount, sourceType, source);
        else hub->OnVirtualCurrencySpent(amount, sourceType, source);
    }
}

void ROOT_ResourcesManager::SaveResourcesToPlayerProfile() {
    // The bound store is the selected slot's own, so its changes are already in the profile.
    // A binding left on another slot is dropped, never copied over the selected slot's resources.
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    std::shared_ptr<ROOT_Slot> slot = bound_.lock();
    // Dropping the binding leaves the old slot's values untouched; the next Resources() call finds
    // it empty and binds to the slot selected then.
    if (!profile || !slot || profile->SelectedSlot() != slot.get()) bound_.reset();
}

void ROOT_ResourcesManager::SaveProfile() {
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->Save(false);
}

void ROOT_ResourcesManager::ResetResources() { ResetResource(PREMIUM_CURRENCY); }

void ROOT_ResourcesManager::ResetResource(const std::string& name) {
    ROOT_Resources* store = Resources();
    if (!store) return;
    ROOT_Resource resource;
    // The lookup fills a local copy, so the tags passed on do not point into the store while it
    // changes.
    if (store->TryGetFromName(name, resource)) store->AddResource(name, 0, &resource.tags, true);
    else store->AddResource(name, 0, nullptr, false);
    SaveResourcesToPlayerProfile();
    SaveProfile();
}

// Searches in row order, so the first of two rows with one project name wins. An absent sheet
// gives the same empty result as an absent row.
std::string ROOT_ResourcesManager::GetResourceCodeNameByProjectName(const std::string& projectName) const {
    if (const ROOT_ResourcesSheet* sheet = ResourcesSheet())
        for (const ResourceSheetDataRow& row : sheet->rows)
            if (row.resourceProjectName == projectName) return std::string(row.resourceCodeName);
    return "";
}

}  // namespace Root
