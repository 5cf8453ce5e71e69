// Board cells and pieces: the kinds the Pieces sheet names, a piece's set-up on its cell and
// visual, its neighbours, what it merges with, and its lock and rock.
#include <string>
#include <vector>

#include "core/ROOT_DebugManager.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/gameplay/COMMON_Services.h"
#include "mechanics/merge/MRG_ItemsFactory.h"
#include "mechanics/merge/MergeBoardFixture.h"

namespace {

using namespace Merge;
using MergeTest::BoardFixture;

struct TypeCase {
    const char* text;
    MRG_ObjectTypeEnum kind;
};

// Mixed, lower and upper case spellings all find their kind without an error. "empty" is a
// legitimate text here, which matters because unknown texts end up as the same kind.
TEST(MergePieceKinds, TypeTextsNameKindsIgnoringCase) {
    const TypeCase cases[] = {{"NORMAL", MRG_ObjectTypeEnum::NORMAL},   {"normal", MRG_ObjectTypeEnum::NORMAL},
                              {"Abyss", MRG_ObjectTypeEnum::ABYSS},     {"energyorb", MRG_ObjectTypeEnum::EnergyOrb},
                              {"ENERGYMAKER", MRG_ObjectTypeEnum::EnergyMaker}, {"pile", MRG_ObjectTypeEnum::PILE},
                              {"Crate", MRG_ObjectTypeEnum::CRATE},     {"coin", MRG_ObjectTypeEnum::COIN},
                              {"collectable", MRG_ObjectTypeEnum::COLLECTABLE}, {"flying", MRG_ObjectTypeEnum::FLYING},
                              {"empty", MRG_ObjectTypeEnum::EMPTY}};
    engine::LogCapture log;
    for (const TypeCase& c : cases) EXPECT_EQ(MRG_PiecesFactory::GetObjectTypeEnum(c.text), c.kind) << c.text;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Pins the numeric values, not just the names. Inserting a kind ahead of ABYSS, for instance,
// would push it from 7 to 8 and fail here.
TEST(MergePieceKinds, TheEnumKeepsItsNumbers) {
    EXPECT_EQ(static_cast<int>(MRG_ObjectTypeEnum::PILE), 0);
    EXPECT_EQ(static_cast<int>(MRG_ObjectTypeEnum::EnergyOrb), 2);
    EXPECT_EQ(static_cast<int>(MRG_ObjectTypeEnum::ABYSS), 7);
    EXPECT_EQ(static_cast<int>(MRG_ObjectTypeEnum::EMPTY), 9);
    EXPECT_EQ(static_cast<int>(MRG_Neighbour::RIGHT), 3);
}

// Gives the suite its own name; the board, the lookup helpers and the event bus come from
// BoardFixture.
class MergePieces : public BoardFixture {};

// Console reports are made in debug mode, which the fixture's world is in.
TEST_F(MergePieces, ATypeNamingNoKindIsReportedAndMakesAnEmptyKind) {
    // Apart from case the match is exact: " normal" is not trimmed, and "NORMAL2" is not accepted
    // for its beginning.
    for (const char* text : {"TREE", "", " normal", "NORMAL2"}) {
        engine::LogCapture log;
        EXPECT_EQ(MRG_PiecesFactory::GetObjectTypeEnum(text), MRG_ObjectTypeEnum::EMPTY) << text;
        // Since EMPTY is also a proper kind, the error is what tells a bad text from a real
        // "EMPTY". The assertion also guards the access to the first log entry below.
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1) << text;
        // The line break after the text is part of the search, so the message must quote the type
        // to its end and not just start with it.
        EXPECT_NE(log.Entries()[0].message.find(std::string("Błąd podczas parsowania typu obiektu Merge: Zły typ obiektu "
                                                            "Merge w sheecie! Typ: ") + text + "\n"),
                  std::string::npos)
            << log.Entries()[0].message;
    }
}

TEST_F(MergePieces, EachRowMakesTheKindItsTypeNames) {
    // Node takes the column first and the row second, so the four cells of this row are Node(0, 0)
    // to Node(3, 0). The "ghost" cell makes no piece, and the coin after it still lands in column
    // 3.
    Lay({{"apple1", "abyss", "ghost", "coin1"}});
    EXPECT_NE(dynamic_cast<MRG_NodeData_Normal*>(Node(0, 0)), nullptr);
    EXPECT_EQ(Node(0, 0)->ObjectType(), MRG_ObjectTypeEnum::NORMAL);
    ASSERT_NE(dynamic_cast<MRG_NodeData_Abyss*>(Node(1, 0)), nullptr);
    // An abyss cannot move or merge, but it still has a visual, drawn with an invisible texture.
    EXPECT_TRUE(Node(1, 0)->isStatic);
    EXPECT_FALSE(Node(1, 0)->IsMergable);
    EXPECT_EQ(Node(1, 0)->ClickableNode()->_spriteRenderer->sprite.texture, "art/merge/invisible.png");
    EXPECT_EQ(Node(3, 0)->ObjectType(), MRG_ObjectTypeEnum::COIN);
    // Each piece holds its own copy of its row.
    ASSERT_NE(Node(0, 0)->MergePieceData(), nullptr);
    EXPECT_EQ(Node(0, 0)->MergePieceData()->description, "A small apple");
    EXPECT_EQ(Node(0, 0)->GetDescription(), "A small apple");
    // Compares addresses, not contents: a piece that pointed into the shared sheet would let a
    // change to one piece reach the others made from that row.
    EXPECT_NE(Node(0, 0)->MergePieceData(), MRG_PiecesFactory::PiecesSheet()->GetMergePiecesSheetDataById("apple1"));
}

// Two different failures end alike: "ghost" has no row in the sheet, while "tree" has one whose
// type names no kind. Each is reported in its own words, and both cells become empty ones without
// a visual.
TEST_F(MergePieces, AnIdWithoutAPieceIsReportedAndLeavesItsCellEmpty) {
    engine::LogCapture log;
    Lay({{"ghost", "tree", "apple1"}});
    EXPECT_TRUE(log.Contains("mergePieceData == null, objectData: ghost", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Zły typ obiektu Merge w sheecie! Typ: TREE", engine::LogLevel::Error));
    for (int x : {0, 1}) {
        EXPECT_EQ(Node(x, 0)->ObjectType(), MRG_ObjectTypeEnum::EMPTY) << x;
        EXPECT_EQ(Node(x, 0)->ClickableNode(), nullptr) << x;
    }
    EXPECT_EQ(Node(0, 0)->MergePieceData(), nullptr);
    // No visual stays behind for a later piece to land on.
    EXPECT_EQ(VisualsUnder(board->boardParent).size(), 1u);
    // Both failed cells count as free places, just like cells that were blank from the start.
    EXPECT_EQ(board->GetEmptyNodesAmount(), 2);
}

// The piece stands in the fourth row and third column, so its index is [2, 3], column first. Rows
// run downwards, which is why the expected y is negative.
TEST_F(MergePieces, APieceIsNamedAfterItsTypeAndCellAndShowsItsSprite) {
    Lay({{"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}, {"", "", "apple1", ""}});
    MRG_ClickableNode* visual = Node(2, 3)->ClickableNode();
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->GetGameObject().Name(), "NORMAL_Node [2, 3]");
    EXPECT_EQ(visual->IndexX(), 2);
    EXPECT_EQ(visual->IndexY(), 3);
    EXPECT_EQ(visual->ParentRecord(), Node(2, 3));
    EXPECT_EQ(visual->_spriteRenderer->sprite.texture, "art/merge/items/apple1.png");
    EXPECT_EQ(visual->AnchoredPosition(), (engine::Vec2{D + 2 * S, -D - 3 * S}));
    // The cell record and its visual must report the same place.
    EXPECT_EQ(Node(2, 3)->AnchoredPosition(), visual->AnchoredPosition());
}

// Lock and rock share one sprite and one text: a lock writes its number and a rock writes "R". A
// lock of 0 behaves like a plain piece.
TEST_F(MergePieces, LocksShowTheirLevelAndRocksAnR) {
    Lay({{"apple1(3)", "apple1(Rock)", "apple1", "apple1(0)"}});
    MRG_ClickableNode* locked = Node(0, 0)->ClickableNode();
    EXPECT_TRUE(Node(0, 0)->IsLocked());
    EXPECT_EQ(Node(0, 0)->LockLevel(), 3);
    EXPECT_TRUE(locked->_lockedObjectSprite->ActiveSelf());
    EXPECT_EQ(locked->_lockedObjectText->text.str(), "3");
    EXPECT_FALSE(Node(0, 0)->isMovable());

    MRG_ClickableNode* rocked = Node(1, 0)->ClickableNode();
    // A rocked piece is not locked, yet it cannot be moved either. Code that asks IsLocked alone
    // would miss it.
    EXPECT_TRUE(Node(1, 0)->IsRocked);
    EXPECT_FALSE(Node(1, 0)->IsLocked());
    EXPECT_TRUE(rocked->_lockedObjectSprite->ActiveSelf());
    EXPECT_EQ(rocked->_lockedObjectText->text.str(), "R");
    EXPECT_FALSE(Node(1, 0)->isMovable());

    for (int x : {2, 3}) {
        EXPECT_FALSE(Node(x, 0)->ClickableNode()->_lockedObjectSprite->ActiveSelf()) << x;
        EXPECT_TRUE(Node(x, 0)->isMovable()) << x;
    }
}

TEST_F(MergePieces, APieceLockedAndUnderARockIsReportedAndStillMade) {
    engine::LogCapture log;
    // Parsing a cell's text gives either a lock or a rock, so the data is put together by hand and
    // passed straight to Build.
    MergeLevelDataSheetObjectData both("apple1");
    both.lockLevel = 2;
    both.isRocked = true;
    board->Build(1, 1, {{both}});
    EXPECT_TRUE(log.Contains("Object NORMAL_Node [0, 0] is locked and have a rock - it should not happen", engine::LogLevel::Error));
    // The conflict is reported but not resolved: both states stay on the piece.
    EXPECT_TRUE(Node(0, 0)->IsLocked());
    EXPECT_TRUE(Node(0, 0)->IsRocked);
}

// Row 0 is the top edge, so UP and LEFT of the corner are off the board and give null. The bottom
// right piece checks the two other edges.
TEST_F(MergePieces, NeighboursStopAtTheEdgesAndComeUpDownLeftRight) {
    Lay({{"apple1", "pear1", "apple2"}, {"apple3", "", "basket"}});
    MRG_NodeData* corner = Node(0, 0);
    EXPECT_EQ(corner->GetNeighbour(MRG_Neighbour::LEFT), nullptr);
    EXPECT_EQ(corner->GetNeighbour(MRG_Neighbour::UP), nullptr);
    EXPECT_EQ(corner->GetNeighbour(MRG_Neighbour::RIGHT), Node(1, 0));
    EXPECT_EQ(Node(2, 1)->GetNeighbour(MRG_Neighbour::DOWN), nullptr);
    EXPECT_EQ(Node(2, 1)->GetNeighbour(MRG_Neighbour::RIGHT), nullptr);
    // The cell in the middle of the bottom row has nothing below, so the list is up, left, right.
    // The one above it has nothing over it and gives down, left, right. Missing sides are left out
    // of the list and don't appear as nulls.
    EXPECT_EQ(Node(1, 1)->GetAllNeighbours(true), (std::vector<MRG_NodeData*>{Node(1, 0), Node(0, 1), Node(2, 1)}));
    EXPECT_EQ(Node(1, 0)->GetAllNeighbours(true), (std::vector<MRG_NodeData*>{Node(1, 1), Node(0, 0), Node(2, 0)}));
    // Without empties the empty cell below goes.
    EXPECT_EQ(Node(1, 0)->GetAllNeighbours(false), (std::vector<MRG_NodeData*>{Node(0, 0), Node(2, 0)}));
}

TEST_F(MergePieces, AOneCellBoardHasNoNeighbours) {
    Lay({{"apple1"}});
    // Empty cells are asked for too, so the empty list can't be explained by filtering.
    EXPECT_TRUE(Node(0, 0)->GetAllNeighbours(true).empty());
}

// A match needs the same kind, family and level. Locks and rocks are not looked at, so a true
// result doesn't say that either piece can be moved.
TEST_F(MergePieces, PiecesMatchOnKindFamilyAndLevelWhateverTheirLock) {
    Lay({{"apple1", "apple1(4)", "apple1(Rock)", "apple2", "coin1", "pear1"}});
    MRG_NodeData* apple = Node(0, 0);
    // A piece never matches itself, although its kind, family and level are trivially equal, and
    // null is accepted and refused.
    EXPECT_FALSE(apple->IsMergableWith(apple));
    EXPECT_FALSE(apple->IsMergableWith(nullptr));
    EXPECT_TRUE(apple->IsMergableWith(Node(1, 0)));
    EXPECT_TRUE(Node(1, 0)->IsMergableWith(apple));
    EXPECT_TRUE(apple->IsMergableWith(Node(2, 0)));
    EXPECT_FALSE(apple->IsMergableWith(Node(3, 0)));  // another level
    EXPECT_FALSE(apple->IsMergableWith(Node(4, 0)));  // same family and level, another kind
    EXPECT_FALSE(apple->IsMergableWith(Node(5, 0)));
    // Only the asking piece's own flag counts.
    Node(1, 0)->IsMergable = false;
    // The check is therefore not symmetric once a flag is cleared: asking from one side gives
    // false and from the other true.
    EXPECT_FALSE(Node(1, 0)->IsMergableWith(apple));
    EXPECT_TRUE(apple->IsMergableWith(Node(1, 0)));
}

TEST_F(MergePieces, EnergyOpensALockOnceItReachesZero) {
    Lay({{"apple1(3)", "apple1(3)"}});
    std::vector<MRG_NodeData*> unlocked;
    // Records each piece announced as unlocked, which lets the test tell an opened lock from one
    // that was merely lowered.
    bus->UnlockPiece.Add([&](MRG_NodeData* piece) { unlocked.push_back(piece); });

    MRG_NodeData* partly = Node(1, 0);
    // One unit takes the lock from 3 to 2: the text follows, the sprite stays, and no event is
    // raised.
    partly->AbsorbEnergy(1);
    EXPECT_EQ(partly->LockLevel(), 2);
    EXPECT_EQ(partly->ClickableNode()->_lockedObjectText->text.str(), "2");
    EXPECT_TRUE(partly->ClickableNode()->_lockedObjectSprite->ActiveSelf());
    EXPECT_TRUE(unlocked.empty());

    MRG_NodeData* opened = Node(0, 0);
    // Five units against a lock of 3 leave -2. The level is not held at zero, so code must treat
    // everything from zero down as open and not compare with 0.
    opened->AbsorbEnergy(5);
    EXPECT_EQ(opened->LockLevel(), -2);
    EXPECT_FALSE(opened->IsLocked());
    EXPECT_FALSE(opened->ClickableNode()->_lockedObjectSprite->ActiveSelf());
    EXPECT_EQ(unlocked, (std::vector<MRG_NodeData*>{opened}));

    // Freeing a piece directly sets its lock to 0 and hides the sprite but raises no unlock event,
    // so the list keeps its single entry.
    partly->SetMeFree();
    EXPECT_EQ(partly->LockLevel(), 0);
    EXPECT_FALSE(partly->ClickableNode()->_lockedObjectSprite->ActiveSelf());
    EXPECT_EQ(unlocked.size(), 1u);
}

// Init can run again on a piece that is already set up. It has to replace its handlers, because
// adding to them would make one press act several times.
TEST_F(MergePieces, InitTwiceLeavesOneHandlerOfEachKind) {
    Lay({{"apple1"}});
    MRG_NodeData* piece = Node(0, 0);
    MRG_ClickableNode* visual = piece->ClickableNode();
    piece->Init();
    piece->Init();
    EXPECT_EQ(visual->PointerDown.Count(), 1u);
    EXPECT_EQ(visual->PointerUp.Count(), 1u);
    EXPECT_EQ(visual->DoubleClick.Count(), 1u);
}

TEST_F(MergePieces, DefaultsComeBackOnEverySetUp) {
    Lay({{"apple1", "abyss"}});
    MRG_NodeData* piece = Node(0, 0);
    // Every value is moved away from its default first, so the checks below can't pass on what Lay
    // left behind. The click count lives on the visual and is reset through it.
    piece->isStatic = true;
    piece->IsMergable = false;
    piece->IsOutOfBoard = true;
    piece->ClickableNode()->clicked = 2;
    piece->SetDefaultValues();
    EXPECT_FALSE(piece->isStatic);
    EXPECT_TRUE(piece->IsMergable);
    EXPECT_FALSE(piece->IsOutOfBoard);
    EXPECT_EQ(piece->ClickableNode()->clicked, 0);
    EXPECT_EQ(piece->oldIndex, (BoardIndex{0, 0}));
    // Defaults depend on the kind: an abyss goes back to being static and unmergeable, where a
    // normal piece becomes movable and mergeable.
    Node(1, 0)->SetDefaultValues();
    EXPECT_TRUE(Node(1, 0)->isStatic);
    EXPECT_FALSE(Node(1, 0)->IsMergable);
}

// Such a piece has no cell, which shows as the index [-1, -1], and it can't be merged while it
// waits. Code that uses the index to reach the grid must check IsOutOfBoard first.
TEST_F(MergePieces, APieceBesideTheBoardLivesOutsideTheGridUntilItLands) {
    Lay({{"apple1", ""}});
    std::shared_ptr<MRG_NodeData> outside = MRG_NodeData::SetItemOutsideBoard(4.0f, -1.5f, "pear1", MRG_ObjectLocationEnum::OUTSIDE);
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->Index(), (BoardIndex{-1, -1}));
    EXPECT_TRUE(outside->IsOutOfBoard);
    EXPECT_FALSE(outside->IsMergable);
    EXPECT_EQ(outside->ObjectType(), MRG_ObjectTypeEnum::NORMAL);
    MRG_ClickableNode* visual = outside->ClickableNode();
    ASSERT_NE(visual, nullptr);
    // The visual hangs under a parent of its own and has its own sorting order, apart from the
    // pieces in the grid.
    EXPECT_TRUE(visual->GetGameObject().IsChildOf(board->outsideBoardParent.Get()));
    EXPECT_EQ(visual->SortingOrder(), MRG_CONSTANTS::SORTING_ORDER_OUTSIDE);
    // The first two arguments are a world position, so it is Position that is compared here and
    // not the anchored one.
    const engine::Vec3 p = visual->GetTransform().Position();
    EXPECT_FLOAT_EQ(p.x, 4.0f);
    EXPECT_FLOAT_EQ(p.y, -1.5f);
    EXPECT_EQ(outside->AnchoredPosition(), visual->AnchoredPosition());
    // The grid is not touched.
    EXPECT_EQ(board->GetEmptyNodesAmount(), 1);
}

TEST_F(MergePieces, BubbledPiecesAreListedAsWeakHandles) {
    Lay({{"apple1"}});
    // A weak handle watches the piece without keeping it alive, so the test can tell who still
    // holds it once the inner scope ends.
    std::weak_ptr<MRG_NodeData> watched;
    {
        std::shared_ptr<MRG_NodeData> outside =
            MRG_NodeData::SetItemOutsideBoard(3, 0, "apple2", MRG_ObjectLocationEnum::OUTSIDE);
        watched = outside;
        outside->ClickableNode()->PutItemInBubble();
        // The second call must not add a second entry; the list is expected to hold one.
        outside->ClickableNode()->PutItemInBubble();
        EXPECT_TRUE(outside->ClickableNode()->_bubbleSprite->GetGameObject().ActiveSelf());
    }
    ASSERT_EQ(board->ItemsInBubble.size(), 1u);
    // Only the visual keeps the piece.
    EXPECT_FALSE(watched.expired());
    // Releasing the piece takes it off the list at once, and it is then bubbled again to prepare
    // the destruction below.
    watched.lock()->ClickableNode()->ReleaseItemFromBubble();
    EXPECT_TRUE(board->ItemsInBubble.empty());
    watched.lock()->ClickableNode()->PutItemInBubble();
    // A frame is run after Destroy before the result is checked. With its visual gone, the piece
    // has no owner left and expires.
    world->Destroy(&watched.lock()->ClickableNode()->GetGameObject());
    Frames(1);
    EXPECT_TRUE(watched.expired());
    // Destruction does not tidy the list: the entry stays and is expired. Whoever walks
    // ItemsInBubble must lock each handle and skip those that give null.
    ASSERT_EQ(board->ItemsInBubble.size(), 1u);
    EXPECT_TRUE(board->ItemsInBubble[0].expired());
}

TEST_F(MergePieces, TheCatalogueFindsSpritesByExactName) {
    engine::SpriteRenderer* face = world->CreateObject("Face")->AddComponent<engine::SpriteRenderer>();
    // A marker texture: as long as it is still there, the lookup has left the renderer alone.
    // "Apple1" fails on case, and "apple" fails because a shared beginning is not enough.
    face->sprite.texture = "before.png";
    catalogue->GetBoardItemTextureByName("Apple1", face);
    EXPECT_EQ(face->sprite.texture, "before.png");
    catalogue->GetBoardItemTextureByName("apple", face);
    EXPECT_EQ(face->sprite.texture, "before.png");
    catalogue->GetBoardItemTextureByName("pear1", face);
    EXPECT_EQ(face->sprite.texture, "art/merge/items/pear1.png");
    // A null renderer with a valid name must be tolerated; the test passes if the call simply
    // returns.
    catalogue->GetBoardItemTextureByName("pear1", static_cast<engine::SpriteRenderer*>(nullptr));
}

// Both buses write into one list, so the order between them can be compared. The listeners are
// called straight from OnMouseDown and OnMouseUp, with no frame in between.
TEST_F(MergePieces, APressReachesTheCommonBusBeforeThePiecesOwnListeners) {
    auto* common = world->CreateObject("Common")->AddComponent<Common::COMMON_EventManager>();
    Lay({{"apple1"}});
    MRG_ClickableNode* visual = Node(0, 0)->ClickableNode();
    std::vector<std::string> heard;
    common->ItemTouchDown.Add([&] { heard.push_back("ItemTouchDown"); });
    common->ItemTouchUp.Add([&] { heard.push_back("ItemTouchUp"); });
    visual->PointerDown.Add([&] { heard.push_back("PointerDown"); });
    visual->PointerUp.Add([&] { heard.push_back("PointerUp"); });
    visual->OnMouseDown();
    visual->OnMouseUp();
    EXPECT_EQ(heard, (std::vector<std::string>{"ItemTouchDown", "PointerDown", "ItemTouchUp", "PointerUp"}));
}

TEST_F(MergePieces, AVisualTakesThePieceSizeOfTheHudsBoard) {
    // The sizes are changed before Lay, because the visuals take them when they are made.
    borders->SizeOfPiece = 0.8f;
    borders->DistanceBetweenPieces = 0.4f;
    Lay({{"", "apple1"}});
    MRG_ClickableNode* visual = Node(1, 0)->ClickableNode();
    EXPECT_EQ(visual->GetTransform().LocalScale().x, 0.8f);
    EXPECT_EQ(visual->GetTransform().LocalScale().y, 0.8f);
    // For column 1 and row 0 the x is the distance plus one piece size, 0.4 + 0.8 = 1.2, and the y
    // is minus the distance alone, -0.4.
    EXPECT_EQ(visual->AnchoredPosition(), (engine::Vec2{0.4f + 0.8f, -0.4f}));
    visual->GetTransform().SetLocalScale({2, 2, 1});
    // The scale was set to 2 by hand just before; the end of the animation puts back the board's
    // 0.8 and not a fixed 1.
    visual->OnSparkAnimationEnd();
    EXPECT_EQ(visual->GetTransform().LocalScale().x, 0.8f);
}

TEST_F(MergePieces, ANewVisualShowsNeitherBubbleNorHourglassUntilAsked) {
    Lay({{"apple1"}});
    MRG_ClickableNode* visual = Node(0, 0)->ClickableNode();
    // The template draws its bubble; a new visual hides it and waits in no bubble list.
    EXPECT_FALSE(visual->_bubbleSprite->GetGameObject().ActiveSelf());
    EXPECT_FALSE(visual->_hourglassSprite->GetGameObject().ActiveSelf());
    EXPECT_TRUE(board->ItemsInBubble.empty());
    // The hourglass is switched on and off directly, with no frame to wait for.
    visual->SetHourglass();
    EXPECT_TRUE(visual->_hourglassSprite->GetGameObject().ActiveSelf());
    visual->ResetHourglass();
    EXPECT_FALSE(visual->_hourglassSprite->GetGameObject().ActiveSelf());
}

// The text is optional: the first call comes while none is attached and must do nothing harmful.
// Once a text is attached, the next call writes its number into it as plain digits.
TEST_F(MergePieces, AWandWritesItsEnergyLevel) {
    engine::GameObject* object = world->CreateObject("Wand");
    auto* wand = object->AddComponent<ClickableNode_Wand>();
    wand->SetEnergyLevel(7);  // no text yet: nothing to write
    wand->_energyWandText.Reset(world->CreateObject("Level", object)->AddComponent<engine::TextRenderer>());
    wand->SetEnergyLevel(12);
    EXPECT_EQ(wand->EnergyWandText()->text.str(), "12");
}

}  // namespace
