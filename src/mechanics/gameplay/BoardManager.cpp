/*
 * Builds a board's grid of nodes and gives each its position from the piece size of the current
 * HUD's borders. Init sets the size, fills the grid and then calls InstantiateBoard, the hook for
 * derived boards; LoadBoard repeats the last two steps with the size already set. The borders must
 * be measured before the grid is built, since nodes receive their positions once and do not follow
 * a later change of piece size.
 */
#include "mechanics/gameplay/BoardManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/IIngameMenu.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "screens/ROOT_HUD.h"

namespace Mechanics {

void BoardManager::Start() {
    // A board outside every mechanic's namespace registers nowhere.
    if (MechanicsModel* model = Model()) model->BoardManager.Set(this, this);
}

Root::BoardBordersController* BoardManager::Borders() {
    // Each link from mechanic to HUD may be absent, so callers have to handle null; the lookup is
    // repeated on every call and follows a change of HUD.
    if (!MechanicsConnector::IsMechanicConnected()) return nullptr;
    IIngameMenu* menu = MechanicsConnector::CurrentMechanicsModel()->IngameMenu.Get();
    Root::ROOT_HUD* hud = menu ? menu->currentHUD() : nullptr;
    return hud ? hud->GetGameObject().GetComponentInChildren<Root::BoardBordersController>(true) : nullptr;
}

void BoardManager::Init(int width, int height) {
    SetBoardSize(width, height);
    InitBoard();
    InstantiateBoard();
}

void BoardManager::LoadBoard() {
    InitBoard();
    InstantiateBoard();
}

void BoardManager::ToggleBoard(bool on) {
    if (engine::GameObject* parent = boardParent.Get()) parent->SetActive(on);
}

void BoardManager::InitBoard() {
    // Clearing destroys the old nodes, so pointers obtained from GetNodeAtPoint do not survive a
    // rebuild.
    _board.clear();
    _board.resize(static_cast<size_t>(std::max(boardSizeHorizontally, 0)));
    for (int x = 0; x < boardSizeHorizontally; ++x) {
        auto& column = _board[static_cast<size_t>(x)];
        for (int y = 0; y < boardSizeVertically; ++y) {
            column.push_back(MakeNode());
            column.back()->Init(x, y, GetPositionFromPoint(x, y));
        }
    }
}

engine::Vec2 BoardManager::GetPositionFromPoint(int x, int y) const {
    Root::BoardBordersController* borders = Borders();
    const float s = borders ? borders->SizeOfPiece : 0, d = borders ? borders->DistanceBetweenPieces : 0;
    // With a piece size of 1 and an offset of 0.5, point (2, 3) lies at (2.5, -3.5); without
    // borders every point falls on (0, 0).
    return {d + s * static_cast<float>(x), -d - s * static_cast<float>(y)};
}

NodeData* BoardManager::GetNodeAtPoint(int x, int y) const {
    // The check uses the grid as built, not the size fields, which may already hold the size for
    // the next build.
    if (x < 0 || x >= static_cast<int>(_board.size())) return nullptr;
    const auto& column = _board[static_cast<size_t>(x)];
    if (y < 0 || y >= static_cast<int>(column.size())) return nullptr;
    return column[static_cast<size_t>(y)].get();
}

void BoardManager::SetBoardSize() {
    Root::BoardBordersController* borders = Borders();
    const float s = borders ? borders->SizeOfPiece : 0;
    const engine::Vec2 size{s * static_cast<float>(boardSizeHorizontally), s * static_cast<float>(boardSizeVertically)};
    for (auto* parent : {boardParent.Get(), backgroundParent.Get()})
        if (engine::RectTransform* rect = parent ? parent->GetRectTransform() : nullptr) rect->SetSizeDelta(size);
}

void BoardManager::SetBoardOnCenter() {
    Root::BoardBordersController* borders = Borders();
    if (!borders) return;
    // The stored position may be older than the HUD's last move, so it is refreshed before the
    // parents are placed on it.
    borders->CalculateWorldPosition();
    for (auto* parent : {boardParent.Get(), backgroundParent.Get()})
        if (parent) parent->GetTransform().SetPosition({borders->Position.x, borders->Position.y, 0});
}

}  // namespace Mechanics
