/*
 * Turns a HUD rectangle into world-space borders and derives from them the edge length of a square
 * board piece. Init does the whole measurement: it stores the rectangle's position, spreads the
 * borders around it, takes a reference aspect from the nearest canvas scaler and passes the
 * results to PieceSize. SizeOfPiece and DistanceBetweenPieces stay 0 until Init has run, and board
 * code that places cells depends on both. A resized rectangle or screen needs another Init,
 * because the other methods refresh only the position or the screen corners.
 */
#include "mechanics/gameplay/BoardBordersController.h"

#include <algorithm>
#include <cmath>

#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "mechanics/gameplay/COMMON_Services.h"

namespace Root {

namespace {

// One decimal makes close aspects count as equal: 1.78 and 1.83 both give 1.8.
float RoundToTenthHalfEven(float value) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10.0) / 10.0);
}

float MaxPieceSize() {
    // The configuration registers itself in its Start, so until then, or without a manager, the
    // class default of 1.5 applies.
    Common::COMMON_ConfigManager* manager = Common::COMMON_Managers::ConfigManager();
    Common::COMMON_MainConfig* config = manager ? manager->MainConfig.Get() : nullptr;
    return config ? config->MaxSizeOfPiece() : Common::COMMON_MainConfig{}.MaxSizeOfPiece();
}

}  // namespace

float BoardBordersController::PieceSize(float areaWidth, float areaHeight, int columns, int rows, float maxSizeOfPiece,
                                        float screenAspect, float referenceAspect) {
    if (columns <= 0 || rows <= 0) return 0;
    const float c = areaHeight / static_cast<float>(rows);
    // The tighter direction decides: 9 by 12 units with 6 columns and 6 rows give 2 per row, but 9
    // is less than 2 * 6, so the size is 9 / 6 = 1.5.
    float size = areaWidth < c * static_cast<float>(columns) ? areaWidth / static_cast<float>(columns) : c;
    if (size > maxSizeOfPiece) size = maxSizeOfPiece;
    // The cut follows the cap, so with differing aspects a capped size of 1.5 ends as 1.35.
    if (RoundToTenthHalfEven(screenAspect) != RoundToTenthHalfEven(referenceAspect)) size *= 0.9f;
    return size;
}

void BoardBordersController::CalculateWorldPosition() {
    const engine::Vec3 p = GetTransform().Position();
    Position = {p.x, p.y};
}

void BoardBordersController::Init(int boardWidth, int boardHeight) {
    _boardWidth = boardWidth;
    _boardHeight = boardHeight;
    CalculateWorldPosition();
    engine::RectTransform* rect = GetGameObject().GetRectTransform();
    const engine::Vec2 size = rect ? rect->Size() : engine::Vec2{};
    const float h = size.y / UI_UNITS_PER_WORLD_UNIT, w = size.x / UI_UNITS_PER_WORLD_UNIT;
    // The borders lie evenly around the position: a rectangle of 800 by 600 UI units at the origin
    // gives 4 and -4 across, 3 and -3 upwards.
    TopBorder = Position.y + h * 0.5f;
    BottomBorder = Position.y - h * 0.5f;
    RightBorder = Position.x + w * 0.5f;
    LeftBorder = Position.x - w * 0.5f;

    const engine::Vec2 screen = engine::RenderSystem::Of(GetWorld()).ScreenSize();
    const float screenAspect = screen.y > 0 ? screen.x / screen.y : 0;
    // Starting from the screen's own aspect means no cut when no scaler is found or its reference
    // height is not positive.
    float referenceAspect = screenAspect;
    // The search begins at this object and ends at the first scaler going up, even if that one's
    // reference is unusable.
    for (engine::Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* scaler = t->GetGameObject().GetComponent<engine::CanvasScaler>()) {
            const engine::Vec2 reference = scaler->referenceResolution;
            if (reference.y > 0) referenceAspect = reference.x / reference.y;
            break;
        }
    SizeOfPiece = PieceSize(RightBorder - LeftBorder, TopBorder - BottomBorder, boardWidth, boardHeight, MaxPieceSize(),
                            screenAspect, referenceAspect);
    // Half a piece is the offset from the board's corner to the centre of the first cell.
    DistanceBetweenPieces = SizeOfPiece * 0.5f;
    CalculateScreenBorders();
}

void BoardBordersController::CalculateScreenBorders() {
    Root::ROOT_CameraManager* cameras = Reach<Root::ROOT_CameraManager>();
    engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (!camera) camera = engine::Camera::Main(GetWorld());
    if (!camera) return;
    const engine::Vec3 a = camera->ViewportToWorldPoint({0, 0}), b = camera->ViewportToWorldPoint({1, 1});
    // Whichever way the viewport's y runs, the upper left corner has the least x and most y.
    TopLeftScreen = {std::min(a.x, b.x), std::max(a.y, b.y)};
    BottomRightScreen = {std::max(a.x, b.x), std::min(a.y, b.y)};
}

void BoardBordersController::ToggleBordersImage() {
    if (engine::Image* image = _borderImage.Get()) image->SetEnabled(!image->Enabled());
    CalculateWorldPosition();
}

}  // namespace Root
