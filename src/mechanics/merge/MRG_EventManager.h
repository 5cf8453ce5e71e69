#pragma once
#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Merge {

class MRG_NodeData;

// The mechanic's own bus of board events, apart from the game-wide hub: the pieces and the
// merge rule raise them, the objectives count on them. Subscribe with Event.Add(owner,
// handler) and keep the Subscription for Remove; a raise calls the handlers in the order they
// were added and does nothing without any. Adding and removing are safe from any thread.
class MRG_EventManager : public engine::Component {
public:
    // The dragged piece whose drop completed a group of three or more.
    engine::Event<MRG_NodeData*> MergePieces;
    void OnMergePieces(MRG_NodeData* piece) { MergePieces.Raise(piece); }
    // The same piece, right after MergePieces, when the group held five or more.
    engine::Event<MRG_NodeData*> Merge_5_Pieces;
    void OnMerge_5_Pieces(MRG_NodeData* piece) { Merge_5_Pieces.Raise(piece); }
    engine::Event<MRG_NodeData*> UnlockPiece;
    void OnUnlockPiece(MRG_NodeData* piece) { UnlockPiece.Raise(piece); }
    engine::Event<MRG_NodeData*> DestroyRock;
    void OnDestroyRock(MRG_NodeData* piece) { DestroyRock.Raise(piece); }
    // Every new piece: a producer's, and each one a merge creates.
    engine::Event<MRG_NodeData*> ProducePiece;
    void OnProducePiece(MRG_NodeData* piece) { ProducePiece.Raise(piece); }
    // The producer whose double-tap production ended.
    engine::Event<MRG_NodeData*> HarvestFromPiece;
    void OnHarvestFromPiece(MRG_NodeData* piece) { HarvestFromPiece.Raise(piece); }
    engine::Event<MRG_NodeData*> CatchFlyingObject;
    void OnCatchFlyingObject(MRG_NodeData* piece) { CatchFlyingObject.Raise(piece); }
    engine::Event<MRG_NodeData*> OpenCrate;
    void OnOpenCrate(MRG_NodeData* piece) { OpenCrate.Raise(piece); }
    // The coin piece collected, after its coins and the score.
    engine::Event<MRG_NodeData*> CollectPiece;
    void OnCollectPiece(MRG_NodeData* piece) { CollectPiece.Raise(piece); }
    // The coins of a collection, first of its steps.
    engine::Event<int> CollectCoin;
    void OnCollectCoin(int amount) { CollectCoin.Raise(amount); }

    // Run once by the mechanic's start-up; later calls do nothing.
    void Init();
    bool Initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_EventManager> : FoundIncludingInactive<Merge::MRG_EventManager> {};

}  // namespace Root
