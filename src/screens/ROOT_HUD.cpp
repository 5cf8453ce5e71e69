/*
 * Records the HUD's starting size and passes the level's board size to the board frame. Init does
 * both, and SetSize can resize the rectangle afterwards without touching the recorded size.
 */
#include "screens/ROOT_HUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/IBoardBorders.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"

namespace Root {

void ROOT_HUD::Init() {
    rectTransform_.Reset(GetGameObject().GetRectTransform());
    // A later Init must not measure again, or it would record a rectangle already resized. The
    // flag is set even without a rectangle, leaving the original size as it was.
    if (!_originalSizeSet) {
        if (engine::RectTransform* rect = rectTransform_.Get()) {
            const engine::Vec2 size = rect->Size();
            originalWidth_ = size.x;
            originalHeight_ = size.y;
        }
        _originalSizeSet = true;
    }
    Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    int width = 0, height = 0;
    // The sizes are used only when BoardLevelSize returns true, so a level without a board skips
    // the frame and its error message.
    if (levelManager && levelManager->BoardLevelSize(width, height)) InitBoardBordersController(width, height);
}

void ROOT_HUD::InitBoardBordersController(int boardWidth, int boardHeight) {
    auto* borders = dynamic_cast<Mechanics::IBoardBorders*>(BoardBordersController.Get());
    if (!borders) {
        engine::Log::Error("Missing reference of BoardBordersController on HUD! (" + GetGameObject().Name() + ")");
        return;
    }
    borders->Init(boardWidth, boardHeight);
}

engine::RectTransform* ROOT_HUD::OwnRect() const {
    // Before Init the stored handle is empty, so the rectangle is fetched from the object
    // directly.
    return rectTransform_ ? rectTransform_.Get() : GetGameObject().GetRectTransform();
}

void ROOT_HUD::SetSize(float width, float height) {
    if (engine::RectTransform* rect = OwnRect()) rect->SetSizeDelta({width, height});
}

}  // namespace Root
