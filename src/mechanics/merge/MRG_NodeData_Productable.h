#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "mechanics/merge/MRG_NodeData.h"
#include "mechanics/merge/MRG_SheetData.h"

namespace Merge {

// A piece that makes pieces, as its Productable row says: on a tap at once, or after a wait
// that a double tap starts. Products go to the empty cell nearest to the producer, or into a
// bubble beside the board once the board is nearly full. The last life used, it goes.
class MRG_NodeData_ProductablePiece : public MRG_NodeData {
public:
    struct ItemToProduce {
        std::string name;
        int32_t weight = 1;
        bool operator==(const ItemToProduce&) const = default;
    };

    ~MRG_NodeData_ProductablePiece() override;

    // This producer's copy of its row; its lifes count down here.
    std::optional<MRG_ProductablePiecesSheetData> productablePieceData;
    std::vector<std::shared_ptr<MRG_NodeData>> producedNodes;
    std::vector<ItemToProduce> ItemsToProduce;
    engine::Event<> SingleTapProduce;
    engine::Event<> DoubleTapProduce;
    bool isSingleTap = false;
    bool isDoubleTap = false;
    bool isInvincible = false;
    engine::RoutineHandle ProduceRoutine;

    virtual void VisualiseStartProduceOnProductableItem();
    virtual void VisualiseStopProduceOnProductableItem();
    virtual void Produce();
    // The product named item on cell index, in the grid and initialised.
    virtual std::shared_ptr<MRG_NodeData> CreateNewNodeOnBoard(const std::string& item, BoardIndex index);

    void Init() override;
    void MergeClickableNode_PointerDown() override;
    void PointerUpOnDoubleTapNode() override;
    void OnInsideBoardItemTap() override;

    // A product waiting in a bubble beside the board.
    std::shared_ptr<MRG_NodeData> CreateNewNodeNearBoard(const std::string& item);
    // The name of one drawn product.
    std::string RandomizeItem() const;
    // The name a draw of r in [0, total weight) gives; empty when r falls past every weight.
    std::string ItemForDraw(int r) const;
    int TotalWeight() const;
    bool HasLifes() const;
    int Lifes() const { return productablePieceData ? productablePieceData->lifes : 0; }
    void SetProduceToSingleTap();
    void SetProduceToDoubleTap();
    void GenerateItemsToProduce();
    void CountObjective();
    void StopProduction();
    void VisualizeEndProduction();

private:
    bool IgnoresTaps() const { return IsLocked() || IsRocked || isStatic; }
    void LoseLife();
    void PlaceProduct(const std::string& name);
    void UnbindProduce();
    static engine::Routine ProduceAfterWait(std::weak_ptr<MRG_NodeData_ProductablePiece> self, std::string name,
                                            float seconds);

    engine::Subscription singleTapBinding_, doubleTapBinding_, mergedBinding_, movedBinding_;
};

class MRG_NodeData_Pile : public MRG_NodeData_ProductablePiece {
public:
    // A pile never merges.
    void SetDefaultValues() override;
};

class MRG_NodeData_Crate : public MRG_NodeData_ProductablePiece {};

class MRG_NodeData_Collectable : public MRG_NodeData_ProductablePiece {};

}  // namespace Merge
