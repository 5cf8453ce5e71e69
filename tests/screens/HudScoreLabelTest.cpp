// Floating score, bonus and warning labels: their texts, their life, their pools and how a
// new label pushes the older ones it covers, and how they keep off faces.
#include <string>
#include <vector>

#include "HudWorld.h"
#include "engine/ui/Text.h"
#include "screens/BonusLabel.h"
#include "screens/ScoreLabelCanvas.h"
#include "story/Actor.h"
#include "story/BubbleSpeaker.h"

namespace {

using Root::BonusLabel;
using Root::ScoreLabel;
using Root::ScoreLabelCanvas;

TEST(HudLabelOverlap, IsStrictAndMeasuresTheCommonPart) {
    struct Case {
        const char* what;
        engine::Rect a, b;
        bool overlaps;
        engine::Rect area;
    };
    const Case cases[] = {
        {"partly", {0, 0, 10, 10}, {5, 6, 10, 10}, true, {5, 6, 5, 4}},
        {"one inside the other", {0, 0, 10, 10}, {2, 2, 3, 3}, true, {2, 2, 3, 3}},
        {"touching edges", {0, 0, 10, 10}, {10, 0, 10, 10}, false, {}},
        {"apart", {0, 0, 10, 10}, {0, 20, 10, 10}, false, {}},
        {"negative sizes are turned round", {10, 10, -10, -10}, {5, 5, 10, 10}, true, {5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        engine::Rect area{-1, -1, -1, -1};
        EXPECT_EQ(ScoreLabelCanvas::Intersects(c.a, c.b, area), c.overlaps) << c.what;
        if (c.overlaps) {
            EXPECT_EQ(area, c.area) << c.what;
        }
    }
}

// A label starts off the faces about where there is room, its rise included: 200 x 30 on a
// 1280 x 720 canvas (10 units in at the sides), rising 60, or sinking 60 from above 300.
TEST(HudLabelOffFaces, ALabelStartsWhereNeitherItNorItsRiseMeetsAFace) {
    const engine::Rect area{-630, -360, 1260, 720};
    const engine::Vec2 size{200, 30};
    const auto riseEnd = [](float y) { return y + 60 > 300 ? y - 60 : y + 60; };
    struct Case {
        const char* what;
        engine::Vec2 centre;
        std::vector<engine::Rect> heads;
        engine::Vec2 expected;
    };
    const Case cases[] = {
        {"no one about: where it is", {0, 0}, {}, {0, 0}},
        {"a face aside: where it is", {0, 0}, {{300, 0, 40, 40}}, {0, 0}},
        {"a face in its rise: just above it", {0, 0}, {{-20, 40, 40, 40}}, {0, 99}},
        {"a face and another over it: beside on the right", {0, 0}, {{-20, 40, 40, 40}, {-60, 100, 40, 40}}, {124, 0}},
        {"just above would sink back onto the face: above it by the fall too", {0, 200}, {{-20, 215, 40, 20}}, {0, 314}},
        {"against the right edge, a tall face over it: on the left", {530, 0}, {{510, 20, 40, 40}, {530, 70, 40, 300}}, {406, 0}},
        {"faces everywhere: where it is", {0, 0}, {{-640, -360, 1280, 720}}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Vec2 got = ScoreLabelCanvas::ClearOfHeads(area, size, c.centre, riseEnd, c.heads);
        EXPECT_FLOAT_EQ(got.x, c.expected.x);
        EXPECT_FLOAT_EQ(got.y, c.expected.y);
    }
}

class HudScoreLabelTest : public hudtest::HudWorld {
protected:
    static constexpr float kLabelHeight = 30;

    // A canvas of 1280 x 720 at the world's origin, and its three templates.
    void Build() {
        engine::GameObject* templates = UiObject("Templates", nullptr);
        templates->SetActive(false);
        engine::GameObject* score = UiObject("ScoreLabel", templates, {80, kLabelHeight});
        score->AddComponent<ScoreLabel>()->scoreText.Reset(UiObject("Points", score)->AddComponent<engine::Text>());
        auto bonus = [&](const std::string& name, BonusLabel::Type type) {
            engine::GameObject* o = UiObject(name, templates, {200, kLabelHeight});
            auto* label = o->AddComponent<BonusLabel>();
            label->_type = type;
            label->title.Reset(UiObject("Title", o)->AddComponent<engine::Text>());
            label->scoreText.Reset(UiObject("Points", o)->AddComponent<engine::Text>());
            return o;
        };
        engine::GameObject* bonusTemplate = bonus("BonusLabel", BonusLabel::Type::Bonus);
        engine::GameObject* warningTemplate = bonus("WarningLabel", BonusLabel::Type::Warning);
        canvasObject = UiObject("ScoreLabelCanvas", nullptr, {1280, 720});
        canvas = canvasObject->AddComponent<ScoreLabelCanvas>();
        canvas->scoreLabelPrefab.Reset(score);
        canvas->bonusLabelPrefab.Reset(bonusTemplate);
        canvas->warningLabelPrefab.Reset(warningTemplate);
        Frames(1);  // the pools fill when the canvas starts
        ASSERT_TRUE(canvas->scoreLabelPool);
    }
    ScoreLabel* Newest() const { return canvas->scoreLabels.empty() ? nullptr : canvas->scoreLabels.front().Get(); }
    static float Y(const ScoreLabel* label) { return label->GetTransform().LocalPosition().y; }
    static std::string Points(const ScoreLabel* label) { return label->scoreText->text; }
    // An actor standing at `at` who speaks: its face is the box under its bubble point, 0.8 up.
    Root::BubbleSpeaker* Worker(const std::string& name, engine::Vec3 at) {
        engine::GameObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition(at);
        world->CreateObject("BubblePoint", o)->GetTransform().SetLocalPosition({0, 0.8f, 0});
        o->AddComponent<Root::Actor>();
        return o->AddComponent<Root::BubbleSpeaker>();
    }
    Root::BubbleSpeaker* Speaker(engine::Vec3 at) {
        engine::GameObject* o = world->CreateObject("Speaker");
        o->GetTransform().SetPosition(at);
        return o->AddComponent<Root::BubbleSpeaker>();
    }

    engine::GameObject* canvasObject = nullptr;
    ScoreLabelCanvas* canvas = nullptr;
};

TEST_F(HudScoreLabelTest, TheCanvasMakesItsLabelsInAdvance) {
    Build();
    EXPECT_EQ(canvas->scoreLabelPool->totalObjectsInPool.size(), 5u);
    EXPECT_EQ(canvas->bonusLabelPool->totalObjectsInPool.size(), 10u);
    EXPECT_EQ(canvas->warningLabelPool->totalObjectsInPool.size(), 5u);
}

TEST_F(HudScoreLabelTest, AScoreShowsTheTagsThenAPlusThenThePoints) {
    Build();
    canvas->ShowScoreLabel(engine::Vec3{0, 0, 0}, 25);
    ScoreLabel* label = Newest();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Points(label), "ui_checkout_score_tags+25");
    EXPECT_TRUE(label->GetGameObject().ActiveSelf());
}

TEST_F(HudScoreLabelTest, AWarningShowsItsTitleAloneAndGoesBackToTheWarningPool) {
    Build();
    canvas->ShowWarningLabel(Speaker({100, 50, 0}), "inventory_full");
    auto* label = dynamic_cast<BonusLabel*>(Newest());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->title->text, "inventory_full");
    EXPECT_EQ(Points(label), "");
    EXPECT_EQ(canvas->warningLabelPool->availableObjectsInPool.size(), 4u);
    Seconds(1.1f);
    EXPECT_FALSE(label->GetGameObject().ActiveSelf());
    EXPECT_TRUE(canvas->scoreLabels.empty());
    EXPECT_EQ(canvas->warningLabelPool->availableObjectsInPool.size(), 5u);
    EXPECT_EQ(canvas->bonusLabelPool->availableObjectsInPool.size(), 10u);
}

TEST_F(HudScoreLabelTest, ABonusShowsItsTitleFirstAndItsPointsAMomentLater) {
    Build();
    canvas->ShowScoreLabel(Speaker({0, 0, 0}), 40, "Quick service", 0);
    auto* label = dynamic_cast<BonusLabel*>(Newest());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->title->text, "Quick service");
    EXPECT_EQ(Points(label), "ui_bonus_score_tags+40");
    EXPECT_FALSE(label->scoreText->GetGameObject().ActiveSelf());
    Seconds(0.25f);  // past the default 0.2 s
    EXPECT_TRUE(label->scoreText->GetGameObject().ActiveSelf());
}

TEST_F(HudScoreLabelTest, ANewLabelOnAnOlderOnePushesItUpByTheOverlapPlusTwo) {
    Build();
    canvas->ShowScoreLabel(engine::Vec3{0, 0, 0}, 10);
    ScoreLabel* older = Newest();
    canvas->ShowScoreLabel(engine::Vec3{0, 0, 0}, 20);
    ScoreLabel* newer = Newest();
    ASSERT_NE(older, newer);
    Seconds(0.2f);  // the push takes 0.2 s
    EXPECT_NEAR(Y(older), kLabelHeight + 2, 1.5f);
    EXPECT_NEAR(Y(newer), 60 * 0.2f, 1.5f);  // the newer one rises from where it appeared
    Seconds(0.3f);
    EXPECT_GT(Y(older), kLabelHeight + 2);  // and the pushed one goes on rising from there
}

TEST_F(HudScoreLabelTest, APushCascadesToStillOlderLabelsOnly) {
    Build();
    canvas->ShowScoreLabel(engine::Vec3{0, 0, 0}, 1);
    ScoreLabel* oldest = Newest();
    canvas->ShowScoreLabel(engine::Vec3{5000, 0, 0}, 2);  // far to the side: left alone
    ScoreLabel* aside = Newest();
    canvas->ShowScoreLabel(engine::Vec3{0, 0, 0}, 3);
    Seconds(0.2f);
    EXPECT_NEAR(Y(oldest), kLabelHeight + 2, 1.5f);
    EXPECT_NEAR(Y(aside), 60 * 0.2f, 1.5f);
}

TEST_F(HudScoreLabelTest, ALabelNearTheTopTravelsDownwards) {
    Build();
    canvas->ShowScoreLabel(engine::Vec3{0, 340, 0}, 5);  // 340 + 60 would pass the top at 360
    ScoreLabel* label = Newest();
    Seconds(0.5f);
    EXPECT_LT(Y(label), 340);
}

TEST_F(HudScoreLabelTest, ALabelDisplacedLateFadesOutOverWhatIsLeftOfItsLife) {
    Build();
    canvas->ShowScoreLabel(engine::Vec3{0, 0, 0}, 1);
    ScoreLabel* older = Newest();
    Seconds(0.6f);
    const float y = Y(older);
    canvas->ShowScoreLabel(engine::Vec3{0, y, 0}, 2);
    Seconds(0.35f);
    EXPECT_TRUE(older->GetGameObject().ActiveSelf());
    Seconds(0.1f);
    EXPECT_FALSE(older->GetGameObject().ActiveSelf());  // 1 s after it appeared, not 1.6 s
}

TEST_F(HudScoreLabelTest, LabelsFreezeWhileTheGameClockStandsStill) {
    Build();
    canvas->ShowScoreLabel(engine::Vec3{0, 0, 0}, 1);
    ScoreLabel* label = Newest();
    world->GetTime().SetTimeScale(0);
    Seconds(2);
    EXPECT_TRUE(label->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Y(label), 0);
}

TEST_F(HudScoreLabelTest, LabelsAreReusedAndThePoolGrowsWhenAllAreInUse) {
    Build();
    for (int i = 0; i < 12; ++i) {  // one at a time: the five made in advance serve them all
        canvas->ShowScoreLabel(engine::Vec3{0, 0, 0}, i);
        ASSERT_NE(Newest(), nullptr);
        EXPECT_EQ(Points(Newest()), "ui_checkout_score_tags+" + std::to_string(i));
        Seconds(1.1f);
        EXPECT_TRUE(canvas->scoreLabels.empty());
    }
    EXPECT_EQ(canvas->scoreLabelPool->totalObjectsInPool.size(), 5u);
    for (int i = 0; i < 7; ++i) canvas->ShowScoreLabel(engine::Vec3{0, 0, 0}, i);
    EXPECT_EQ(canvas->scoreLabels.size(), 7u);
    EXPECT_EQ(canvas->scoreLabelPool->totalObjectsInPool.size(), 7u);
}

TEST_F(HudScoreLabelTest, ABonusPastTheLeftEdgeIsShownTenUnitsInside) {
    Build();
    canvas->ShowScoreLabel(Speaker({-640 - 50, 0, 0}), 10, "Combo", 0);
    ScoreLabel* label = Newest();
    const float width = label->rectTransform->Size().x;
    EXPECT_FLOAT_EQ(label->GetTransform().LocalPosition().x - width / 2, -640 + 10);
}

// A critter found beside a worker: its bonus label, which would rise over the worker's face
// (the box under her bubble point), starts just above it; the worker's own bonus stays at her
// bubble point, which is where it belongs.
TEST_F(HudScoreLabelTest, ABonusBesideAWorkersFaceStartsClearOfItAndHerOwnStaysOnHerPoint) {
    Build();
    Root::BubbleSpeaker* workerSpeaker = Worker("Worker", {0, 20, 0});

    canvas->ShowScoreLabel(Speaker({0, 0, 0}), 100, "Critter Found", 0);
    const ScoreLabel* critter = Newest();
    ASSERT_NE(critter, nullptr);
    // The face: 0.8 wide and high under the point at 20.8; the label 30 high.
    EXPECT_FLOAT_EQ(Y(critter), 20.8f + 4 + kLabelHeight / 2);
    EXPECT_FLOAT_EQ(critter->GetTransform().LocalPosition().x, 0);

    canvas->ShowScoreLabel(workerSpeaker, 50, "Combo", 0);
    EXPECT_FLOAT_EQ(Y(Newest()), 20.8f);
}


// The critter's label rises from beside the cook; half a second later she walks up under its
// words. It steps at once just above her face (4 units of air, half its 30 high) and rises on
// from there; when she walks under it again it does not hop a second time. Her own bonus stays
// on her as she walks with it: her head is where it belongs.
TEST_F(HudScoreLabelTest, ABonusStepsOnceOffAFaceThatComesUnderItWhileItRises) {
    Build();
    Root::BubbleSpeaker* cookSpeaker = Worker("Cook", {300, 0, 0});
    engine::GameObject* cook = cookSpeaker->gameObject();
    auto headUnder = [&](const ScoreLabel* label) {
        // The face's top at the label's middle, under its words.
        const engine::Vec3 at = label->GetTransform().LocalPosition();
        cook->GetTransform().SetPosition({at.x, at.y - 0.8f, 0});
    };
    auto wordsOnFace = [&](const ScoreLabel* label) {
        const engine::Vec3 at = label->GetTransform().LocalPosition();
        const engine::Rect words{at.x - label->rectTransform->Size().x / 2, at.y - kLabelHeight / 2, label->rectTransform->Size().x,
                                 kLabelHeight};
        const engine::Vec3 point = cook->GetTransform().Position() + engine::Vec3{0, 0.8f, 0};
        engine::Rect unused;
        return ScoreLabelCanvas::Intersects(words, {point.x - 0.4f, point.y - 0.8f, 0.8f, 0.8f}, unused);
    };

    canvas->ShowScoreLabel(Speaker({0, 0, 0}), 100, "Critter Found", 0);
    ScoreLabel* critter = Newest();
    ASSERT_NE(critter, nullptr);
    Seconds(0.5f);
    const float risen = Y(critter);
    ASSERT_GT(risen, 20);  // on its way up
    headUnder(critter);
    Frames(1);
    const float faceTop = Y(critter) - kLabelHeight / 2 - 4;
    EXPECT_FALSE(wordsOnFace(critter));
    EXPECT_FLOAT_EQ(critter->GetTransform().LocalPosition().x, 0);
    EXPECT_NEAR(faceTop, cook->GetTransform().Position().y + 0.8f, 1.5f) << "just above her face, not further";
    Seconds(0.1f);
    EXPECT_GT(Y(critter), faceTop + 4 + kLabelHeight / 2) << "it rises on";

    headUnder(critter);
    const float before = Y(critter);
    Frames(1);
    EXPECT_FLOAT_EQ(critter->GetTransform().LocalPosition().x, 0);
    EXPECT_LT(Y(critter) - before, 2.0f) << "a second hop";
    EXPECT_TRUE(wordsOnFace(critter));

    cook->GetTransform().SetPosition({0, 0, 0});
    canvas->ShowScoreLabel(cookSpeaker, 50, "Combo", 0);
    ScoreLabel* own = Newest();
    Seconds(0.3f);
    headUnder(own);
    const float ownBefore = Y(own);
    Frames(1);
    EXPECT_LT(Y(own) - ownBefore, 2.0f);
    EXPECT_FLOAT_EQ(own->GetTransform().LocalPosition().x, 0);
}

}  // namespace
