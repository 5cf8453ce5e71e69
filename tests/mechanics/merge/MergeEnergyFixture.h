/*
 * Prepares a merge board on which energy orbs, coins and energy makers can be tested, with a
 * balance held in memory and a log of unlocked pieces. SetUp fills the sheets and wires the
 * managers; it creates no camera, so a test that taps cells calls WithPointer first and TapCell
 * afterwards. SetMultiplier changes the balance that the model already points to, while Locks and
 * AnyVisited read the state of the board's cells for comparison.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/BalanceParameter.h"
#include "core/Reach.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "framework/IBalanceManager.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/merge/MRG_CoinSheet.h"
#include "mechanics/merge/MRG_EnergyManager.h"
#include "mechanics/merge/MRG_EnergyOrbSheet.h"
#include "mechanics/merge/MRG_MoveOnBoardManager.h"
#include "mechanics/merge/MRG_ProductableItemsSheet.h"
#include "mechanics/merge/MergeBoardFixture.h"

namespace MergeTest {

// The merge mechanic's balance values, set by name.
class FakeMergeBalance : public Mechanics::IBalanceManager {
public:
    // Hands out the map itself, so a change made through this reference and one made directly on
    // the public member are the same change.
    Mechanics::BalanceParametersMap& BalanceParameters() override { return parameters; }
    const Mechanics::ParametersModifiers& ObjectsParametersModifiers() const override { return modifiers; }
    // Replaces the whole set of modifiers; nothing is merged with what was there.
    void SetObjectsParametersModifiers(Mechanics::ParametersModifiers m) override { modifiers = std::move(m); }
    Mechanics::BalanceParametersMap parameters;
    Mechanics::ParametersModifiers modifiers;
};

// The board with the energy manager, orbs and coins in the Pieces sheet, their EnergyOrb and
// Coin rows (orb9 and coin9 have none), energy makers with their Productable rows, and the
// balance.
class EnergyFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // The pointer is used unchecked, so the base set-up must already have put a configuration
        // in the model.
        Merge::MRG_ConfigSpreadsheet* config = Merge::MRG_ConfigSpreadsheet::FromModel();
        // The ids tie the sheets together: orb1 is a piece here, has its amount in the EnergyOrb
        // sheet and is what "maker" names as its product. Renaming one means renaming it in all of
        // them.
        config->Set(std::make_unique<Merge::MRG_PiecesSheet>(
            Export({{"#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge",
                     "#softFailPrice"},
                    {"apple1", "Apple", "", "NORMAL", "apple", "1", "", ""},
                    {"apple2", "Apples", "", "NORMAL", "apple", "2", "", ""},
                    {"apple3", "Apple bowl", "", "NORMAL", "apple", "3", "", ""},
                    {"pear1", "Pear", "", "NORMAL", "pear", "1", "", ""},
                    {"pear2", "Pears", "", "NORMAL", "pear", "2", "", ""},
                    {"orb1", "Orb", "", "EnergyOrb", "orb", "1", "", ""},
                    {"orb2", "Big orb", "", "EnergyOrb", "orb", "2", "", ""},
                    {"orb9", "Empty orb", "", "EnergyOrb", "orb9", "1", "", ""},
                    {"coin1", "Coin", "", "COIN", "coin", "1", "", ""},
                    {"coin2", "Coins", "", "COIN", "coin", "2", "", ""},
                    {"coin9", "Lost coin", "", "COIN", "coin9", "1", "", ""},
                    {"maker", "Orb well", "Makes orbs", "EnergyMaker", "maker", "0", "", ""},
                    {"slowmaker", "Slow well", "Makes orbs slowly", "EnergyMaker", "maker", "0", "", ""},
                    {"applemaker", "Apple well", "Makes apples", "EnergyMaker", "maker", "0", "", ""}}),
            "Pieces"));
        // orb2 is worth 12, not twice orb1's 5, so one big orb cannot be mistaken for two small
        // ones (10). With the coins, 5 and 10, the two cases give the same sum.
        config->Set(std::make_unique<Merge::MRG_EnergyOrbSheet>(
            Export({{"#id", "#amount"}, {"orb1", "5"}, {"orb2", "12"}}), "EnergyOrb"));
        config->Set(
            std::make_unique<Merge::MRG_CoinSheet>(Export({{"#id", "#amount"}, {"coin1", "5"}, {"coin2", "10"}}), "Coin"));
        // The rows differ in what a test may need to tell apart: slowmaker has a duration of 5
        // where the others have 0, and applemaker names a NORMAL piece instead of an orb.
        config->Set(std::make_unique<Merge::MRG_ProductablePiecesSheet>(
            Export({{"#id", "#itemsToProduct", "#produceDuration", "#amount", "#lifes"},
                    {"maker", "orb1", "0", "1", "3"},
                    {"slowmaker", "orb1", "5", "1", "2"},
                    {"applemaker", "apple1", "0", "1", "2"}}),
            "Productable"));
        // Just these three ids get a texture entry here, for example art/merge/items/orb1.png.
        for (const char* id : {"orb1", "coin1", "pear2"})
            catalogue->boardItemTextures.push_back({std::string("art/merge/items/") + id + ".png"});
        energy = world->CreateObject("Energy")->AddComponent<Merge::MRG_EnergyManager>();
        // The model receives the address of the fixture's own member, so values put into it later
        // are seen without setting it again.
        MergeModel().BalanceManager.Set(&balance, nullptr);
        world->CreateObject("Balance")->AddComponent<Root::ROOT_BalanceManager>();
        // Each event adds one entry: apple1 in column 2 of row 0 is logged as "apple1 [2, 0]", and
        // a piece without a sheet row shows "?" for its id.
        bus->UnlockPiece.Add([this](Merge::MRG_NodeData* piece) {
            const Merge::MergePiecesSheetData* row = piece->MergePieceData();
            unlocked.push_back((row ? row->id : "?") + " [" + std::to_string(piece->IndexX) + ", " +
                               std::to_string(piece->IndexY) + "]");
        });
    }

    // A main camera over the board, so the engine's pointer reaches the pieces (the test's
    // follower must exist by now).
    void WithPointer() {
        engine::RenderSystem::Of(*world).SetScreenSize({1280, 640});
        engine::GameObject* cam = world->CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        // The orthographic size is half the view's height, so the view is 10 units high; at 1280
        // by 640 it is twice as wide, 20 units. That gives the borders below, 10 to either side
        // and 5 up and down, and they must change along with the size or the screen.
        camera->orthographicSize = 5;
        // The play area a held piece stays in: the whole view.
        borders->LeftBorder = -10;
        borders->RightBorder = 10;
        borders->TopBorder = 5;
        borders->BottomBorder = -5;
        // The follower takes the play area when it starts a level.
        if (Merge::MRG_MoveOnBoardManager* mover = Root::Reach<Merge::MRG_MoveOnBoardManager>()) mover->Init();
        Frames(1);
    }
    // A press and a release one frame later on the centre of cell (x, y).
    void TapCell(int x, int y) {
        // Corner 1 is the top left one; columns are counted to the right of it and rows downwards,
        // hence the plus for x and the minus for y.
        const engine::Vec2 corner = board->boardParent.Get()->GetRectTransform()->WorldCorners()[1];
        const engine::Vec2 at{corner.x + D + S * static_cast<float>(x), corner.y - D - S * static_cast<float>(y)};
        engine::ScriptedInput& script = engine::Input::Of(*world).Script();
        // The camera is null until WithPointer has run.
        script.Press(camera->WorldToScreenPoint(engine::Vec3(at)));
        Frames(1);
        // The frame in between lets the engine see the pointer held down; the one after the
        // release lets the tap take effect before the caller checks anything.
        script.Release();
        Frames(1);
    }

    void SetMultiplier(const std::string& text) {
        // The first call creates the entry and later ones replace it; a test that never calls this
        // runs with no such parameter in the balance.
        balance.parameters["mergeHealingMultiplier"] =
            std::make_shared<Root::BalanceParameter>("mergeHealingMultiplier", text);
    }

    // The lock level of every cell, row by row, "-" for a free one.
    std::vector<std::string> Locks() const {
        std::vector<std::string> rows;
        for (int y = 0; y < board->boardSizeVertically; ++y) {
            std::string row;
            for (int x = 0; x < board->boardSizeHorizontally; ++x) {
                const Merge::MRG_NodeData* cell = Node(x, y);
                if (!row.empty()) row += ' ';
                // A position without a node also gives "-". A row of three cells with only the
                // middle one locked, at level 2, reads "- 2 -".
                row += cell && cell->IsLocked() ? std::to_string(cell->LockLevel()) : "-";
            }
            rows.push_back(row);
        }
        return rows;
    }

    // True as soon as one node on the board carries the energy mark; positions without a node are
    // passed over.
    bool AnyVisited() const {
        for (int y = 0; y < board->boardSizeVertically; ++y)
            for (int x = 0; x < board->boardSizeHorizontally; ++x)
                if (const Merge::MRG_NodeData* cell = Node(x, y); cell && cell->IsVisitedByEnergy) return true;
        return false;
    }

    FakeMergeBalance balance;
    engine::Camera* camera = nullptr;
    Merge::MRG_EnergyManager* energy = nullptr;
    // In the order of the events, and not emptied by the fixture between a test's steps.
    std::vector<std::string> unlocked;
};

}  // namespace MergeTest
