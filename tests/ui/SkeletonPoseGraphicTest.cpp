// The UI graphic that shows a skeleton in its rectangle: the bones' bars, or the whole skeleton
// as its renderer draws it, for characters whose bones draw nothing but their attachments.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "ui/SkeletonPoseGraphic.h"

namespace {

// A joint that draws nothing, carrying an ellipse one unit wide and two high.
constexpr const char* kFigure = R"({
  "bones": [{"name": "root", "length": 0, "width": 0}],
  "slots": [{"name": "body", "bone": "root", "attachment": "blob"}],
  "skins": {"default": {"body": {"blob": {"shape": "ellipse", "width": 1, "height": 2, "color": [1, 0, 0, 1]}}}},
  "animations": {"idle": {"duration": 1}}
})";

TEST(SkeletonPoseGraphic, TheWholeSkeletonDrawsTheAttachmentsInsideTheRectangle) {
    engine::World world;
    engine::GameObject* object = world.CreateObject("Preview", nullptr, true);
    auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
    skeleton->showLabel = false;
    skeleton->SetSkeletonData(engine::SkeletonData::Parse(kFigure, "figure"));
    ASSERT_NE(skeleton->Data(), nullptr);
    skeleton->SetAnimation(0, "idle", true);
    skeleton->Advance(0);
    auto* graphic = object->AddComponent<Root::SkeletonPoseGraphic>();
    const engine::Rect rect{100, 50, 200, 300};
    for (bool whole : {false, true}) {
        SCOPED_TRACE(whole);
        graphic->wholeSkeleton = whole;
        engine::DrawList list;
        engine::DrawContext context(list);
        context.clip = {0, 0, 1000, 1000};
        graphic->Populate(context, rect);
        if (!whole) {
            EXPECT_TRUE(list.items.empty()) << "the bones' bars: nothing to draw";
            continue;
        }
        ASSERT_FALSE(list.items.empty());
        for (const engine::DrawItem& item : list.items) {
            const engine::Rect bounds = list.ScreenBounds(item);
            EXPECT_GE(bounds.xMin(), rect.xMin() - 0.01f);
            EXPECT_LE(bounds.xMax(), rect.xMax() + 0.01f);
            EXPECT_GE(bounds.yMin(), rect.yMin() - 0.01f);
            EXPECT_LE(bounds.yMax(), rect.yMax() + 0.01f);
            EXPECT_GT(bounds.height, rect.height * 0.8f) << "fitted to the rectangle's height, margins aside";
        }
        EXPECT_EQ(context.matrix.a, engine::DrawContext(list).matrix.a) << "the context's placement is given back";
    }
}

}  // namespace
