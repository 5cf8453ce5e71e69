/*
 * Runs pieces that produce other pieces, from reading their row to removing them when their lives
 * are used up. Init copies the row and binds Produce to one of two tap events, depending on the
 * row's duration. Produce draws names by weight and either places the products at once or starts a
 * routine that places each after a wait; both ways go through PlaceProduct and end in
 * VisualizeEndProduction. Merging or moving the producer calls StopProduction. The life must be
 * taken before VisualizeEndProduction, which decides from the lives left whether the producer
 * stays.
 */
#include "mechanics/merge/MRG_NodeData_Productable.h"

#include "content/SheetReader.h"
#include "core/Extensions.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_ClickableNode.h"
#include "mechanics/merge/MRG_ConfigSpreadsheet.h"
#include "mechanics/merge/MRG_CurrentHud.h"
#include "mechanics/merge/MRG_EventManager.h"
#include "mechanics/merge/MRG_ItemsFactory.h"
#include "mechanics/merge/MRG_ProductableItemsSheet.h"

namespace Merge {

// The bound handlers capture a bare this, so they have to be removed before the object goes.
MRG_NodeData_ProductablePiece::~MRG_NodeData_ProductablePiece() { UnbindProduce(); }

void MRG_NodeData_ProductablePiece::UnbindProduce() {
    SingleTapProduce.Remove(singleTapBinding_);
    DoubleTapProduce.Remove(doubleTapBinding_);
    MergeSinglePiece.Remove(mergedBinding_);
    MoveToPointSinglePiece.Remove(movedBinding_);
    // Cleared handles let this run again, from Init and later from the destructor, without
    // removing a binding twice.
    singleTapBinding_ = doubleTapBinding_ = mergedBinding_ = movedBinding_ = {};
}

void MRG_NodeData_ProductablePiece::Init() {
    MRG_NodeData::Init();
    // A second Init starts from scratch rather than doubling the bindings and the products.
    UnbindProduce();
    isSingleTap = isDoubleTap = isInvincible = false;
    ItemsToProduce.clear();
    productablePieceData.reset();

    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::FromModel();
    const MRG_ProductablePiecesSheet* sheet = config ? config->MRG_ProductablePiecesSheet() : nullptr;
    const MergeLevelDataSheetObjectData* cell = MergeObjectData();
    const MRG_ProductablePiecesSheetData* row = sheet && cell ? sheet->GetPieceById(cell->name) : nullptr;
    if (!row) return;
    productablePieceData = row->Clone();
    // Duration 0 produces on a single tap, and a positive one waits after a double tap. A negative
    // duration binds neither, and both flags stay false.
    if (productablePieceData->produceDuration == 0)
        SetProduceToSingleTap();
    else if (productablePieceData->produceDuration > 0)
        SetProduceToDoubleTap();
    GenerateItemsToProduce();
    // A producer that merges or moves gives up its pending production.
    mergedBinding_ = MergeSinglePiece.Add([this] { StopProduction(); });
    movedBinding_ = MoveToPointSinglePiece.Add([this] { StopProduction(); });
    // The sheet's default amount of lives stands for no limit: LoseLife then leaves the count
    // alone and HasLifes is true whatever it says.
    isInvincible = productablePieceData->lifes == MRG_ProductablePiecesSheetData::DEFAULT_LIFES_AMOUNT;
}

// Removes its own earlier binding as well as the other one, so repeated calls still leave one
// handler and one tap produces once.
void MRG_NodeData_ProductablePiece::SetProduceToSingleTap() {
    DoubleTapProduce.Remove(doubleTapBinding_);
    doubleTapBinding_ = {};
    SingleTapProduce.Remove(singleTapBinding_);
    singleTapBinding_ = SingleTapProduce.Add([this] { Produce(); });
    isSingleTap = true;
    isDoubleTap = false;
}

void MRG_NodeData_ProductablePiece::SetProduceToDoubleTap() {
    SingleTapProduce.Remove(singleTapBinding_);
    singleTapBinding_ = {};
    DoubleTapProduce.Remove(doubleTapBinding_);
    doubleTapBinding_ = DoubleTapProduce.Add([this] { Produce(); });
    isSingleTap = false;
    isDoubleTap = true;
}

// Reads entries such as "wood(30)": name "wood", weight 30. A plain "wood" keeps the default
// weight 1, while "wood(x)" gets 0 and can never be drawn. The name ends at the first bracket and
// the weight starts after the last, so "a(b)(3)" gives "a" with 3.
void MRG_NodeData_ProductablePiece::GenerateItemsToProduce() {
    if (!productablePieceData) return;
    for (const std::string& entry : productablePieceData->itemsToProduct) {
        ItemToProduce item;
        const size_t open = entry.find('(');
        item.name = entry.substr(0, open);
        if (open != std::string::npos) {
            std::string_view weight(entry);
            weight = weight.substr(entry.rfind('(') + 1);
            if (!weight.empty() && weight.back() == ')') weight.remove_suffix(1);
            int parsed = 0;
            item.weight = Root::SheetReader::TryParseInt(weight, parsed) ? parsed : 0;
        }
        ItemsToProduce.push_back(std::move(item));
    }
}

int MRG_NodeData_ProductablePiece::TotalWeight() const {
    int total = 0;
    for (const ItemToProduce& item : ItemsToProduce) total += item.weight;
    return total;
}

// Walks the running sum of weights until it passes r. With weights 30 and 70, a draw of 29 gives
// the first item (30 > 29) and a draw of 30 the second (100 > 30). An item of weight 0 never
// raises the sum, so it is never chosen.
std::string MRG_NodeData_ProductablePiece::ItemForDraw(int r) const {
    int sum = 0;
    for (const ItemToProduce& item : ItemsToProduce) {
        sum += item.weight;
        if (sum > r) return item.name;
    }
    return {};
}

std::string MRG_NodeData_ProductablePiece::RandomizeItem() const {
    return ItemForDraw(engine::Random::Of(engine::World::Current()).Range(0, TotalWeight()));
}

// A piece without a row reports 0 lives and so has none to produce with.
bool MRG_NodeData_ProductablePiece::HasLifes() const { return isInvincible || Lifes() > 0; }

void MRG_NodeData_ProductablePiece::LoseLife() {
    // Lives only fall, and never below 0: routines of one production may outlast the last.
    if (!isInvincible && productablePieceData && productablePieceData->lifes > 0) --productablePieceData->lifes;
}

// The event is raised in either mode; in double tap mode this class has no handler bound to it, so
// nothing is produced. The base handling runs first, and the place of the piece is checked after
// it.
void MRG_NodeData_ProductablePiece::OnInsideBoardItemTap() {
    if (IgnoresTaps()) return;
    MRG_NodeData::OnInsideBoardItemTap();
    if (!IsOutOfBoard) SingleTapProduce.Raise();
}

void MRG_NodeData_ProductablePiece::PointerUpOnDoubleTapNode() {
    if (IgnoresTaps()) return;
    MRG_NodeData::PointerUpOnDoubleTapNode();
    if (!IsOutOfBoard) DoubleTapProduce.Raise();
}

// Pressing a timed producer cancels its wait, whatever the press turns into.
void MRG_NodeData_ProductablePiece::MergeClickableNode_PointerDown() {
    MRG_NodeData::MergeClickableNode_PointerDown();
    if (isDoubleTap) StopProduction();
}

void MRG_NodeData_ProductablePiece::Produce() {
    // The list holds products of the latest production only, and it is emptied even when the lives
    // turn out to be used up.
    producedNodes.clear();
    if (!productablePieceData || !HasLifes()) return;
    const int count = MRG_CONSTANTS::RandomizeRange(productablePieceData->amount);
    const bool timed = isDoubleTap;
    // An immediate production costs one life however many products it makes. A timed one pays in
    // its routine after the wait, so a wait that is cancelled costs nothing.
    if (!timed) LoseLife();
    VisualiseStartProduceOnProductableItem();
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    for (int i = 0; i < count; ++i) {
        // Drawn before any wait, so a timed product is already settled when the double tap comes.
        std::string name = Root::StringExtension::ToLowerInvariant(RandomizeItem());
        if (timed) {
            if (board) {
                auto self = std::static_pointer_cast<MRG_NodeData_ProductablePiece>(shared_from_this());
                ProduceRoutine = board->StartRoutine(
                    ProduceAfterWait(self, std::move(name), productablePieceData->produceDuration));
            }
            continue;
        }
        PlaceProduct(name);
    }
    // A timed production is ended by its routine, once the product has been placed.
    if (!timed) VisualizeEndProduction();
}

// The name is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's string would dangle after the first suspension.
engine::Routine MRG_NodeData_ProductablePiece::ProduceAfterWait(std::weak_ptr<MRG_NodeData_ProductablePiece> self,
                                                                std::string name, float seconds) {
    // Only a weak hold: a producer that is gone by the end of the wait makes nothing.
    if (auto producer = self.lock()) producer->VisualiseStartProduceOnProductableItem();
    co_await engine::WaitRealSeconds{seconds};
    auto producer = self.lock();
    if (!producer) co_return;
    // The life goes first, so that VisualizeEndProduction sees the final count and removes a
    // producer that has just used its last.
    producer->LoseLife();
    producer->PlaceProduct(name);
    producer->VisualizeEndProduction();
}

void MRG_NodeData_ProductablePiece::PlaceProduct(const std::string& name) {
    // The empty name (every weight 0, or a draw past them) makes nothing.
    if (name.empty()) return;
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    if (!board) return;
    std::shared_ptr<MRG_NodeData> product;
    bool onBoard = false;
    // With too few empty cells, or none found near the producer, the product goes into a bubble
    // beside the board.
    if (board->GetEmptyNodesAmount() >= MRG_CONSTANTS::MIN_EMPTY_NODES) {
        if (const NodeSearch cell = board->FindNearestEmptyNodeByIndex(Index()); cell.found) {
            product = CreateNewNodeOnBoard(name, cell.index);
            // Set even when the creation returned null, so a name that gives no piece is not tried
            // again beside the board.
            onBoard = true;
        }
    }
    if (!onBoard) product = CreateNewNodeNearBoard(name);
    if (!product) return;
    if (MRG_ClickableNode* visual = product->ClickableNode(); visual && onBoard)
        Root::Extensions::DoPulse(&visual->GetGameObject(), 1);
    producedNodes.push_back(product);
    // Raised only for a product that exists, and after it has been placed, so listeners get a
    // finished piece.
    if (MRG_EventManager* bus = Root::Reach<MRG_EventManager>()) bus->OnProducePiece(product.get());
}

std::shared_ptr<MRG_NodeData> MRG_NodeData_ProductablePiece::CreateNewNodeOnBoard(const std::string& item,
                                                                                  BoardIndex index) {
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    if (!board) return nullptr;
    // A plain node comes first, to carry the index, the position and the visual; the factory then
    // builds the piece of the right type from it.
    auto plain = std::make_shared<MRG_NodeData>();
    plain->Init(index.x, index.y, board->GetPositionFromPoint(index.x, index.y));
    const MergeLevelDataSheetObjectData cell(item);
    plain->_mergeObjectData = cell;
    board->MakeNewClickableNode(plain, item, MRG_ObjectLocationEnum::BOARD);
    std::shared_ptr<MRG_NodeData> piece = MRG_PiecesFactory::CreatePiece(cell, plain.get());
    if (piece->ObjectType() == MRG_ObjectTypeEnum::EMPTY) {
        // A product naming no piece (the factory has reported it) leaves the cell as it was.
        board->DropVisual(*piece);
        return nullptr;
    }
    // The piece enters the grid before its own Init, so its setup runs with the cell already
    // assigned.
    board->SetBoardPiece(piece);
    piece->Init();
    return piece;
}

std::shared_ptr<MRG_NodeData> MRG_NodeData_ProductablePiece::CreateNewNodeNearBoard(const std::string& item) {
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    if (!board) return nullptr;
    const engine::Vec2 at = board->GetRandomPositionOutsideBoard();
    std::shared_ptr<MRG_NodeData> piece = SetItemOutsideBoard(at.x, at.y, item, MRG_ObjectLocationEnum::OUTSIDE);
    if (!piece) return nullptr;
    // The same check as on the board: a name that gives no piece loses its visual and gets no
    // bubble.
    if (piece->ObjectType() == MRG_ObjectTypeEnum::EMPTY) {
        board->DropVisual(*piece);
        return nullptr;
    }
    if (MRG_ClickableNode* visual = piece->ClickableNode()) visual->PutItemInBubble();
    return piece;
}

// With no routine running this only clears the handle and the producing look, so merges and moves
// may call it at any time.
void MRG_NodeData_ProductablePiece::StopProduction() {
    if (ProduceRoutine.IsRunning())
        if (MRG_BoardManager* board = Root::Reach<MRG_BoardManager>()) board->StopRoutine(ProduceRoutine);
    ProduceRoutine = {};
    VisualiseStopProduceOnProductableItem();
}

void MRG_NodeData_ProductablePiece::VisualiseStartProduceOnProductableItem() {
    if (MRG_ClickableNode* visual = ClickableNode()) visual->SetHourglass();
}

void MRG_NodeData_ProductablePiece::VisualiseStopProduceOnProductableItem() {
    if (MRG_ClickableNode* visual = ClickableNode()) visual->ResetHourglass();
}

void MRG_NodeData_ProductablePiece::VisualizeEndProduction() {
    VisualiseStopProduceOnProductableItem();
    // A producer with lives left only reports the production and stays ready for the next tap.
    if (HasLifes()) {
        CountObjective();
        return;
    }
    ResetItemDescriptionOf(*this);
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    if (board) board->DropVisual(*this);
    // Reported before the removal below, because the listeners receive this piece by pointer.
    CountObjective();
    // The board's removal empties the cell at the frame's end and expects no visual meanwhile.
    if (board) board->DestroyPiece(shared_from_this());
}

void MRG_NodeData_ProductablePiece::CountObjective() {
    MRG_EventManager* bus = Root::Reach<MRG_EventManager>();
    if (!bus) return;
    // The two reports are independent: a crate that works by double tap raises both, a single tap
    // crate only the second.
    if (isDoubleTap) bus->OnHarvestFromPiece(this);
    if (ObjectType() == MRG_ObjectTypeEnum::CRATE) bus->OnOpenCrate(this);
}

// The flag is set after the base defaults, so they cannot overwrite it.
void MRG_NodeData_Pile::SetDefaultValues() {
    MRG_NodeData_ProductablePiece::SetDefaultValues();
    IsMergable = false;
}

}  // namespace Merge
