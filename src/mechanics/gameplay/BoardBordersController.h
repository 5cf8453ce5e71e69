#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "framework/IBoardBorders.h"

namespace engine {
class Image;
}

namespace Root {

// Measures a HUD's board area and the size of one board piece in world units.
class BoardBordersController : public engine::Component, public Mechanics::IBoardBorders {
public:
    static constexpr float UI_UNITS_PER_WORLD_UNIT = 100;

    engine::Vec2 TopLeftScreen, BottomRightScreen;
    float TopBorder = 0, BottomBorder = 0, LeftBorder = 0, RightBorder = 0;
    float SizeOfPiece = 0;
    float DistanceBetweenPieces = 0;
    engine::Vec2 Position;
    engine::Weak<engine::Image> _borderImage;

    // The layout's columns and rows: the area's borders, then the piece size.
    void Init(int boardWidth, int boardHeight) override;
    void CalculateWorldPosition();
    // The world positions of the visible screen's corners, through the gameplay camera;
    // without a camera they stay where they are.
    void CalculateScreenBorders();
    void ToggleBordersImage();
    engine::Vec2 SizeDelta() const { return {SizeOfPiece, SizeOfPiece}; }

    // The piece size for an area of that many world units: the smaller fit of the columns and
    // rows, capped, and cut by a tenth when the screen's aspect differs from the reference's
    // (both rounded to one decimal, halves to even).
    static float PieceSize(float areaWidth, float areaHeight, int columns, int rows, float maxSizeOfPiece,
                           float screenAspect, float referenceAspect);

private:
    int _boardWidth = 0, _boardHeight = 0;
};

}  // namespace Root
