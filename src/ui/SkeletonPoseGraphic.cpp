/*
 * Works out one uniform scale from the skeleton's bounds and draws the current pose through it,
 * either by letting the animation emit its whole drawing or as a solid bar for each bone with a
 * length and width. The draw context belongs to the caller, so its matrix, and its tint where that
 * was changed, are put back afterwards.
 */
#include "ui/SkeletonPoseGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace Root {

void SkeletonPoseGraphic::Populate(engine::DrawContext& ctx, const engine::Rect& rect) {
    auto* animation = GetComponent<engine::SkeletonAnimation>();
    const engine::SkeletonData* data = animation ? animation->Data() : nullptr;
    if (!data) return;
    if (fittedFor_ != data) {
        fittedFor_ = data;
        fit_ = animation->Bounds();
    }
    if (fit_.width <= 0 || fit_.height <= 0) return;
    // A margin of 0.05 leaves 0.9 of each side. From 0.5 upwards the room is 0, where a negative
    // value would flip the drawing.
    const float room = std::max(0.0f, 1 - 2 * margin);
    const float scale = std::min(rect.width * room / fit_.width, rect.height * room / fit_.height);
    const engine::Vec2 middle = rect.center(), poseMiddle = fit_.center();
    const engine::Transform::Matrix base = ctx.matrix;
    // The shift brings the pose's middle onto the rectangle's: with scale 2, pose middle 10 and
    // rectangle middle 100 it is 80, and 10 * 2 + 80 = 100.
    const engine::Transform::Matrix place{scale, 0, 0, scale, middle.x - poseMiddle.x * scale, middle.y - poseMiddle.y * scale};
    const engine::Color tint = DrawColor();
    if (wholeSkeleton) {
        const engine::Color tintBefore = ctx.tint;
        ctx.matrix = base * place;
        ctx.tint = engine::Multiply(tintBefore, tint);
        animation->Collect(ctx);
        ctx.matrix = base;
        ctx.tint = tintBefore;
        return;
    }
    const auto& pose = animation->Pose();
    for (size_t b = 0; b < pose.size() && b < data->bones.size(); ++b) {
        const auto& bone = data->bones[b];
        if (bone.length <= 0 || bone.width <= 0) continue;
        const float r = pose[b].rotation * engine::kDeg2Rad;
        const engine::Transform::Matrix boneMatrix{std::cos(r), std::sin(r), -std::sin(r), std::cos(r), pose[b].origin.x, pose[b].origin.y};
        ctx.matrix = base * place * boneMatrix;
        // The bar starts at the bone's origin, runs along its x axis and is centred across it,
        // hence the half width.
        ctx.AddSolid({0, -bone.width / 2, bone.length, bone.width}, engine::Multiply(bone.color, tint));
    }
    ctx.matrix = base;
}

}  // namespace Root
