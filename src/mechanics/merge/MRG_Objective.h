#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "mechanics/merge/MRG_LevelObjectives.h"

namespace Merge {

class MRG_EventManager;
class MRG_HudObjective;
class MRG_NodeData;

enum class MRG_ObjectiveTypeEnum : int32_t {
    NONE = 0,
    CREATE = 1,
    MERGE = 2,
    MERGE_5 = 3,
    UNLOCK = 4,
    DESTROY_ROCK = 5,
    OPEN_CRATE = 6,
    HARVEST = 7,
    CATCH_FLYING_OBJECTS = 8,
    COLLECT = 9,
};

// A merge level's objective: counts one event of the merge bus for pieces of one name (or any
// piece), shows itself on its HUD widget, and when the main objective is reached ends the level.
// Nothing makes a merge objective fail.
class MRG_Objective : public Root::ROOT_Objective {
public:
    using OrderEnum = MRG_LevelObjectives::ObjectiveOrderEnum;

    // The piece name to count; "" counts any piece.
    std::string ItemName;
    static inline const std::string doneInfo = " (DONE!)";
    OrderEnum ObjectiveOrderEnum = OrderEnum::MAIN;
    engine::Weak<MRG_HudObjective> HudObjective;

    void Clear() override;
    void Init() override;
    void Complete(bool success) override;
    void Score() override;

    void FinishObjective();
    void AnimateObjective();
    // The part of a piece's name this objective compares with ItemName: the whole name when
    // ItemName is blank or ends in a digit, else the name cut before its first digit.
    std::string GetPieceName(const std::string& name) const;
    static std::string RemoveLastDigits(const std::string& name);
    // Whether a piece passed with the counted event is one this objective counts.
    bool Counts(const MRG_NodeData* piece) const;

protected:
    using BusEvent = engine::Event<MRG_NodeData*> MRG_EventManager::*;
    // Counts on that event of the scene's bus until UnsubscribeFromEvents; a second call
    // replaces the first.
    void SubscribeTo(BusEvent event, std::function<void(MRG_NodeData*)> handler);
    void UnsubscribeFromBus();
    // The handler every kind adds: Score when the piece is one this objective counts.
    void CountPiece(MRG_NodeData* piece);

private:
    engine::Weak<MRG_EventManager> bus_;
    BusEvent event_ = nullptr;
    engine::Subscription subscription_{};
};

// One class per kind; each differs only by the bus event it counts.
#define MRG_OBJECTIVE_KIND(Class, Handler)                                        \
    class Class : public MRG_Objective {                                          \
    public:                                                                       \
        void Init() override;                                                     \
        void UnsubscribeFromEvents() override { UnsubscribeFromBus(); }           \
        std::string GetObjectivesName() const override { return #Class; }         \
        void Handler(MRG_NodeData* piece) { CountPiece(piece); }                  \
    };

MRG_OBJECTIVE_KIND(MRG_ObjectiveProduce, OnProducePiece)
MRG_OBJECTIVE_KIND(MRG_ObjectiveMerge, OnMergeComplete)
MRG_OBJECTIVE_KIND(MRG_ObjectiveMerge_5, OnMerge_5)
MRG_OBJECTIVE_KIND(MRG_ObjectiveUnlock, OnUnlockPiece)
MRG_OBJECTIVE_KIND(MRG_ObjectiveDestroyRock, OnDestroyRock)
MRG_OBJECTIVE_KIND(MRG_ObjectiveOpenCrate, OnOpenCrate)
MRG_OBJECTIVE_KIND(MRG_ObjectiveHarvest, OnHarvestFromPiece)
MRG_OBJECTIVE_KIND(MRG_ObjectiveCatchFlyingObjects, OnCatchFlyingObject)
MRG_OBJECTIVE_KIND(MRG_ObjectiveCollect, OnCollectPiece)

#undef MRG_OBJECTIVE_KIND

}  // namespace Merge
