#pragma once
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {
struct SkeletonData;
}

namespace Root {

// Draws, in its UI rectangle, the pose of the skeleton animation on the same object: each
// bone a bar in its colour, times the graphic's colour. The pose the skeleton first had is
// fitted into the rectangle and that fit is kept, so the character does not swell and
// shrink as it moves. The animation component itself is a world renderer; the object sits on
// a layer the cameras leave out, so the character shows only here.
class SkeletonPoseGraphic : public engine::Graphic {
public:
    float margin = 0.05f;  // share of the rectangle left free on each side
    // As the skeleton's renderer draws it, attachments too, instead of the bones' bars (for
    // characters whose bones draw nothing).
    bool wholeSkeleton = false;

    void Populate(engine::DrawContext& context, const engine::Rect& rect) override;

private:
    const engine::SkeletonData* fittedFor_ = nullptr;
    engine::Rect fit_{};
};

}  // namespace Root
