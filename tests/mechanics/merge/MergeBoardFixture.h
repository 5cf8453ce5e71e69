/*
 * Builds a small merge scene in which board tests can lay out pieces from text and read the result
 * back as text. The setup fills the shared merge model with a menu and a Pieces sheet, then
 * creates the managers and a board with its parents. A test calls Lay to turn cell texts into a
 * grid for the board, acts on it, and compares Ids or the visuals under a parent. The model is
 * reached through a global connector, so teardown has to reset it before the next test.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneFiles.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/example/E_HUD.h"
#include "mechanics/example/E_IngameMenu.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_ClickableNode.h"
#include "mechanics/merge/MRG_ConfigSpreadsheet.h"
#include "mechanics/merge/MRG_EventManager.h"
#include "mechanics/merge/MRG_IOManager.h"
#include "mechanics/merge/MRG_LevelDataSheet.h"
#include "mechanics/merge/MRG_MergeManager.h"
#include "mechanics/merge/MRG_NodeData.h"
#include "mechanics/merge/MRG_BoardItemsSheet.h"
#include "mechanics/merge/MergeTestSupport.h"
#include "support/GameplayWorld.h"

namespace MergeTest {

// Returns a reference into the connector's own model, so writes through it are seen by the code
// under test. The result is dereferenced unchecked: the merge model must exist.
inline Mechanics::MechanicsModel& MergeModel() {
    return *Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MERGE);
}

// The pieces every board test knows: two families of plain pieces, a family whose last level
// merges into a basket, one whose exceptional result names no piece, a pile, a coin on the apples' family and level, and an abyss.
inline std::string SamplePieces() {
    // The first row names the columns. Pears spell their type in other cases, so they act as plain
    // pieces only if case is ignored. Since coin1 shares family apple and level 1 with apple1,
    // only the type tells the two apart. The exceptional result of plum1, "nothing", matches no id
    // in the table, while that of berry1 names the basket row.
    return Export({{"#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge",
                    "#softFailPrice"},
                   {"apple1", "Apple", "A small apple", "NORMAL", "apple", "1", "", ""},
                   {"apple2", "Apples", "", "NORMAL", "apple", "2", "", ""},
                   {"apple3", "Apple bowl", "", "NORMAL", "apple", "3", "", ""},
                   {"apple4", "Apple crate", "", "NORMAL", "apple", "4", "", ""},
                   {"pear1", "Pear", "", "normal", "pear", "1", "", ""},
                   {"pear2", "Pears", "", "Normal", "pear", "2", "", ""},
                   {"berry1", "Berry", "", "NORMAL", "berry", "1", "basket", ""},
                   {"basket", "Basket", "", "NORMAL", "basket", "1", "", ""},
                   {"plum1", "Plum", "", "NORMAL", "plum", "1", "nothing", ""},
                   {"coin1", "Coin", "", "COIN", "apple", "1", "", ""},
                   {"heap", "Heap", "", "PILE", "heap", "0", "", ""},
                   {"abyss", "Abyss", "", "ABYSS", "abyss", "0", "", ""},
                   {"tree", "Tree", "", "TREE", "tree", "1", "", ""}});
}

// A merge scene as far as the board needs it: the HUD's board area with pieces one unit wide,
// the board and its four parents, the sprite catalogue, the bus and the merge rule, and the
// configuration's Pieces sheet.
class BoardFixture : public testsupport::GameplayWorld {
protected:
    static constexpr float S = 1.0f, D = 0.5f;

    void SetUp() override {
        // The base comes first because it provides the world that everything below is created in.
        GameplayWorld::SetUp();
        Root::RegisterCoreComponents();
        engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
        // The merge mechanic is in this world's pool, as after start-up, and current.
        MergeModel();
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::MERGE);
        engine::GameObject* menuObject = world->CreateObject("IngameMenu", nullptr, true);
        engine::GameObject* hudObject = world->CreateObject("HUD Horizontal", menuObject, true);
        hudObject->AddComponent<Example::E_HUD>();
        borders = world->CreateObject("BoardArea", hudObject, true)->AddComponent<Root::BoardBordersController>();
        // The menu component is added after the HUD and board area already hang under its object.
        menu = menuObject->AddComponent<Example::E_IngameMenu>();
        MergeModel().IngameMenu.Set(menu, menu);

        auto config = std::make_shared<Merge::MRG_ConfigSpreadsheet>("merge-config");
        // The sheet is put in before the model receives the spreadsheet, so the model never holds
        // a configuration without its pieces.
        config->Set(std::make_unique<Merge::MRG_PiecesSheet>(SamplePieces(), "Pieces"));
        MergeModel().ConfigSpreadsheet = config;

        engine::GameObject* managers = world->CreateObject("Managers");
        bus = managers->AddComponent<Merge::MRG_EventManager>();
        rule = managers->AddComponent<Merge::MRG_MergeManager>();
        catalogue = managers->AddComponent<Merge::MRG_IOManager>();
        catalogue->BorderSprite.texture = "art/merge/border.png";
        catalogue->InvisibleSprite.texture = "art/merge/invisible.png";
        // Only these five ids get a texture, for example art/merge/items/apple1.png. Others, such
        // as apple4, pear2 and coin1, are known pieces with no entry in the catalogue.
        for (const char* id : {"apple1", "apple2", "apple3", "pear1", "basket"})
            catalogue->boardItemTextures.push_back({std::string("art/merge/items/") + id + ".png"});

        engine::GameObject* boardObject = world->CreateObject("Board", nullptr, true);
        board = boardObject->AddComponent<Merge::MRG_BoardManager>();
        board->boardParent.Reset(world->CreateObject("Pieces", boardObject, true));
        board->backgroundParent.Reset(world->CreateObject("Backgrounds", boardObject, true));
        board->outsideBoardParent.Reset(world->CreateObject("Outside", boardObject, true));
        board->flyingObjectsParent.Reset(world->CreateObject("Flying", boardObject, true));
        // The frame runs once the board has all four parents, so no frame sees it half wired.
        Frames(1);
        menu->ShowHudHorizontalBottom();
        // Size and spacing are written last, after the frame and the HUD call, so whatever those
        // set is overridden and tests can count on S and D.
        borders->SizeOfPiece = S;
        borders->DistanceBetweenPieces = D;
    }

    void TearDown() override {
        // The model is emptied while the world still exists, because it refers to the menu and
        // would otherwise carry this test's configuration into the next one.
        MergeModel() = {};
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        GameplayWorld::TearDown();
    }

    // Lays out a board from rows of cell texts, as the level grid writes them.
    void Lay(const std::vector<std::vector<std::string>>& rows) {
        Merge::MRG_BoardManager::Grid grid;
        int width = 0;
        for (const auto& row : rows) {
            grid.emplace_back();
            for (const std::string& text : row) grid.back().push_back(Merge::MRG_LevelDataSheet::ParseLevelObjectData(text));
            // The longest row sets the width, and shorter rows are not padded: rows of two cells
            // and one cell give a board of 2 by 2 whose second grid row holds a single entry.
            width = std::max(width, static_cast<int>(row.size()));
        }
        // The height is taken from rows because grid is given away in the same call.
        board->Build(width, static_cast<int>(rows.size()), std::move(grid));
    }

    Merge::MRG_NodeData* Node(int x, int y) const { return board->GetNode(x, y); }

    // The board's piece ids row by row, "." for an empty cell.
    std::vector<std::string> Ids() const {
        std::vector<std::string> rows;
        for (int y = 0; y < board->boardSizeVertically; ++y) {
            std::string row;
            for (int x = 0; x < board->boardSizeHorizontally; ++x) {
                const Merge::MRG_NodeData* cell = Node(x, y);
                // A missing cell has no piece to ask for, so null is carried on and ends up as a
                // dot below.
                const Merge::MergePiecesSheetData* piece = cell ? cell->MergePieceData() : nullptr;
                if (!row.empty()) row += ' ';
                // The whole chain before the question mark is the condition, so a null cell, an
                // EMPTY one and one without piece data all print a dot. A row with an apple, a gap
                // and a pear reads "apple1 . pear1".
                row += cell && cell->ObjectType() != Merge::MRG_ObjectTypeEnum::EMPTY && piece ? piece->id : ".";
            }
            rows.push_back(row);
        }
        return rows;
    }

    // The visuals under a parent, in tree order.
    std::vector<Merge::MRG_ClickableNode*> VisualsUnder(const engine::Weak<engine::GameObject>& parent) const {
        std::vector<Merge::MRG_ClickableNode*> found;
        // The parent must still exist, as it is dereferenced directly. Visuals no longer alive can
        // still be found in the tree and are filtered out, so counts cover live ones only.
        for (auto* v : parent.Get()->GetComponentsInChildren<Merge::MRG_ClickableNode>(true))
            if (v->IsAlive()) found.push_back(v);
        return found;
    }

    // These pointers are filled by SetUp and not owned by the fixture; they must not be used once
    // the world is torn down.
    Example::E_IngameMenu* menu = nullptr;
    Root::BoardBordersController* borders = nullptr;
    Merge::MRG_EventManager* bus = nullptr;
    Merge::MRG_MergeManager* rule = nullptr;
    Merge::MRG_IOManager* catalogue = nullptr;
    Merge::MRG_BoardManager* board = nullptr;
};

}  // namespace MergeTest
