/*
 * Counts pieces reported on the merge event bus towards a goal and mirrors the state on a HUD
 * widget. The Init of a kind writes the widget text, then subscribes one handler to one bus event;
 * that handler runs CountPiece, which asks Counts and then calls Score. Complete marks the
 * objective done, pulses the widget and, for the main objective, ends the level. Widget and bus
 * are held weakly, so each use checks that they still exist. HudObjective and description have to
 * be set before Init, which reads both.
 */
#include "mechanics/merge/MRG_Objective.h"

#include <cctype>

#include "core/Extensions.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "mechanics/merge/MRG_EventManager.h"
#include "mechanics/merge/MRG_HudObjective.h"
#include "mechanics/merge/MRG_LevelManager.h"
#include "mechanics/merge/MRG_NodeData.h"

namespace Merge {

namespace {

constexpr float PULSE_DURATION = 0.75f;

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // The cast matters: std::tolower is undefined for negative values other than EOF, which a
    // plain char above 127 can become.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

}  // namespace

void MRG_Objective::Init() {
    // Not the base's: merge objectives show on their HUD widget, not the core objectives panel.
    if (MRG_HudObjective* widget = HudObjective.Get()) widget->SetObjective(description);
}

void MRG_Objective::Score() {
    ROOT_Objective::Score();
    Root::ROOT_DebugManager::Log("<color=green>" + GetObjectivesName() + ": " + std::to_string(Count()) + "/" +
                                 std::to_string(goal) + " " + (ItemName.empty() ? std::string("Any") : ItemName) +
                                 "</color>");
}

// A false result changes nothing. On success the widget gets its final text and pulse before
// EndLevel runs.
void MRG_Objective::Complete(bool success) {
    if (!success) return;
    FinishObjective();
    AnimateObjective();
    if (ObjectiveOrderEnum == OrderEnum::MAIN)
        if (MRG_LevelManager* level = Root::Reach<MRG_LevelManager>()) level->EndLevel();
}

void MRG_Objective::FinishObjective() {
    DebugSetSuccess();
    // Built from description rather than from the widget's current text, so finishing twice still
    // shows the marker once.
    if (MRG_HudObjective* widget = HudObjective.Get()) widget->SetObjective(description + doneInfo);
}

void MRG_Objective::AnimateObjective() {
    if (MRG_HudObjective* widget = HudObjective.Get()) Root::Extensions::DoPulse(&widget->GetGameObject(), PULSE_DURATION);
}

void MRG_Objective::Clear() {
    ROOT_Objective::Clear();
    if (MRG_HudObjective* widget = HudObjective.Get()) widget->SetObjective(description);
}

// With ItemName "Egg", a piece "Egg3" is reduced to "Egg" and matches at any level; with ItemName
// "Egg3" the whole name is compared, so "Egg4" does not match.
std::string MRG_Objective::GetPieceName(const std::string& name) const {
    if (ItemName.empty() || std::isdigit(static_cast<unsigned char>(ItemName.back()))) return name;
    return RemoveLastDigits(name);
}

std::string MRG_Objective::RemoveLastDigits(const std::string& name) {
    // Stops at the first digit wherever it stands: "Egg2_Gold3" gives "Egg". A name without digits
    // comes back whole.
    size_t i = 0;
    while (i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    return name.substr(0, i);
}

bool MRG_Objective::Counts(const MRG_NodeData* piece) const {
    // Tested before the piece is looked at, so an objective for any piece counts even a null one.
    if (ItemName.empty()) return true;
    const MergeLevelDataSheetObjectData* cell = piece ? piece->MergeObjectData() : nullptr;
    return cell && EqualsIgnoringCase(ItemName, GetPieceName(cell->name));
}

void MRG_Objective::CountPiece(MRG_NodeData* piece) {
    if (Counts(piece)) Score();
}

void MRG_Objective::SubscribeTo(BusEvent event, std::function<void(MRG_NodeData*)> handler) {
    // Drops the earlier subscription first; otherwise a second Init would count each event twice.
    UnsubscribeFromBus();
    MRG_EventManager* bus = Root::Reach<MRG_EventManager>();
    if (!bus) return;
    // Bus, event and subscription are kept together because Remove needs all three.
    bus_.Reset(bus);
    event_ = event;
    subscription_ = (bus->*event).Add(this, std::move(handler));
}

void MRG_Objective::UnsubscribeFromBus() {
    // Does nothing when the bus is gone or nothing was subscribed, so repeated calls are harmless.
    if (MRG_EventManager* bus = bus_.Get(); bus && event_) (bus->*event_).Remove(subscription_);
    bus_.Reset(nullptr);
    event_ = nullptr;
}

// Each kind: the HUD text, then its one event.
#define MRG_OBJECTIVE_INIT(Class, Event, Handler)                                                \
    void Class::Init() {                                                                         \
        MRG_Objective::Init();                                                                   \
        SubscribeTo(&MRG_EventManager::Event, [this](MRG_NodeData* piece) { Handler(piece); }); \
    }

MRG_OBJECTIVE_INIT(MRG_ObjectiveProduce, ProducePiece, OnProducePiece)
MRG_OBJECTIVE_INIT(MRG_ObjectiveMerge, MergePieces, OnMergeComplete)
MRG_OBJECTIVE_INIT(MRG_ObjectiveMerge_5, Merge_5_Pieces, OnMerge_5)
MRG_OBJECTIVE_INIT(MRG_ObjectiveUnlock, UnlockPiece, OnUnlockPiece)
MRG_OBJECTIVE_INIT(MRG_ObjectiveDestroyRock, DestroyRock, OnDestroyRock)
MRG_OBJECTIVE_INIT(MRG_ObjectiveOpenCrate, OpenCrate, OnOpenCrate)
MRG_OBJECTIVE_INIT(MRG_ObjectiveHarvest, HarvestFromPiece, OnHarvestFromPiece)
MRG_OBJECTIVE_INIT(MRG_ObjectiveCatchFlyingObjects, CatchFlyingObject, OnCatchFlyingObject)
MRG_OBJECTIVE_INIT(MRG_ObjectiveCollect, CollectPiece, OnCollectPiece)

#undef MRG_OBJECTIVE_INIT

}  // namespace Merge
