// Tutorial bubbles on the UI's tutorial canvas, spoken from tutorial points.
#include <string>

#include "TutorialFixture.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "story/TutorialPoint.h"
#include "ui/ROOT_UIManager.h"

namespace storytest {
namespace {

class TutorialBubblesTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        engine::Paths::Of(*world).SetDataFolder(GAME_TEST_DATA_DIR);
        engine::RenderSystem::Of(*world).SetScreenSize({1280, 640});
        engine::GameObject* canvasObject = world->CreateObject("UITutorialBubbleCanvas", nullptr, true);
        // The object stays inactive while its components and size are set, so that activating it
        // finds a finished canvas.
        canvasObject->SetActive(false);
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->GetRectTransform()->SetSizeDelta({1280, 640});
        canvas = canvasObject->AddComponent<Root::BubbleCanvas>();
        canvasObject->SetActive(true);
        ui->UITutorialBubbleCanvas.Reset(canvasObject);
        speakerObject = world->CreateObject("TutorialPoint");
        speakerObject->GetTransform().SetPosition({100, -50, 0});
        point = speakerObject->AddComponent<Root::TutorialPoint>();
        Frames(1);
    }
    Root::BubbleCanvas* canvas = nullptr;
    engine::GameObject* speakerObject = nullptr;
    Root::TutorialPoint* point = nullptr;
};

TEST_F(TutorialBubblesTest, ShowsEachBubbleAndRemovesThemWhenTheStepEnds) {
    // The bubble cell holds speaker(text id) pairs separated by spaces. The first speaker is the
    // object made in SetUp; no object is called nobody.
    Load({{"t", "", "tut_PointOnElement()", "MapLoaded", "", "TutorialPoint(ui_tut_workshop_score) nobody(ui_tut_workshop_retry)"}});
    hub->OnMapLoaded();
    ASSERT_EQ(Find("t")->TutorialBubbles().size(), 1u);  // the missing speaker is skipped
    EXPECT_TRUE(log->Contains("Couldn't find bubble with id - nobody"));
    // The pointer is taken now because the tutorial's list is empty once the step ends. The bubble
    // object itself is only switched off by then, so it can still be read.
    Root::Bubble* bubble = Find("t")->TutorialBubbles()[0].Get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->GetGameObject().ActiveInHierarchy());
    ClickBlocker();
    EXPECT_TRUE(Find("t")->TutorialBubbles().empty());
    EXPECT_FALSE(bubble->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Seen("t"));
}

TEST_F(TutorialBubblesTest, TutorialPointSpeaksFromItsChildOrItself) {
    EXPECT_EQ(point->BubblePoint(), (engine::Vec3{100, -50, 0}));
    // The child is found by its name. Its local offset of 40 is added to the parent's y of -50,
    // which gives -10; without such a child the point's own position counts.
    engine::GameObject* child = world->CreateObject(Root::TutorialPoint::kPointName, speakerObject);
    child->GetTransform().SetLocalPosition({0, 40, 0});
    EXPECT_EQ(point->BubblePoint(), (engine::Vec3{100, -10, 0}));
}

}  // namespace
}  // namespace storytest
