// The café played by the autoplay, as the game starts it for --level 1_1 --autoplay, and the
// frames it draws: a tray slot whose item was handed over shows its own frame, never a plain
// quad (a white square) where its item's picture was.
#include <gtest/gtest.h>

#include <string>

#include "boot/DebugStart.h"
#include "core/CoreTestSupport.h"
#include "core/DebugLaunch.h"
#include "core/ROOT_DebugManager.h"
#include "core/Services.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/model/ItemView.h"

namespace {

class CafeTrayDrawTest : public coretest::CoreFixture {};

TEST_F(CafeTrayDrawTest, AnAutoplayedCafeDrawsNoPlainQuadWhereASlotPictureWas) {
    Mechanics::MechanicsConnector::Init();
    ASSERT_TRUE(engine::SettingsStore::Of(*world_).Open(saveDir_));
    Root::Service<Root::DebugStart>().level = "1_1";
    Root::Service<Root::DebugStart>().debugModeForLevel = true;
    Root::Service<Root::DebugLaunch>().autoplay = true;
    Root::ROOT_MainManager::LoadBaseScene(*world_, "base");

    engine::RenderSystem& render = engine::RenderSystem::Of(*world_);
    int frame = 0;
    render.DrawOnlyWhen([&frame] { return frame % 4 == 0; });  // every fifth of a second
    int heldSeen = 0, emptiedSeen = 0, plainQuads = 0;
    // Enough frames for the first hand-overs; stops once emptied slots have been drawn a while.
    for (; frame < 6000 && emptiedSeen < 40; ++frame) {
        world_->Step(0.05f);
        if (!render.Drew()) continue;
        for (TimeManagement::ItemView* view : world_->FindObjectsOfType<TimeManagement::ItemView>()) {
            const engine::Image* picture = view->_itemObjectImage.Get();
            if (!picture) continue;  // this slot never held an item
            if (view->CurrentItem()) ++heldSeen;
            else ++emptiedSeen;
            for (const engine::DrawItem* item : render.GetDrawList().ItemsOf(picture->GetGameObject().InstanceId()))
                if (item->kind == engine::DrawKind::Solid) {
                    ++plainQuads;
                    ADD_FAILURE() << view->GetGameObject().Name() << " drew a plain quad at frame " << frame
                                  << (view->CurrentItem() ? " holding an item" : " after its item left");
                }
        }
        if (plainQuads > 5) break;
    }
    render.DrawOnlyWhen(nullptr);
    EXPECT_GT(heldSeen, 0) << "the autoplay took items into the tray";
    EXPECT_GE(emptiedSeen, 40) << "and handed them over, emptying their slots";
    EXPECT_EQ(plainQuads, 0);
}

}  // namespace
