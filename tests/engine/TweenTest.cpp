/*
 * Checks easing curves as plain functions, then runs tweens in a stepped world and compares where
 * they leave objects. The fixture owns the world and one object; a test starts a tween from named
 * arguments, advances simulated time with Seconds, then reads the transform, a tint component or
 * values captured by callbacks. Expected numbers depend on the total time stepped since a tween
 * began, so a changed step or duration shifts those after it. The last test starts its tweens from
 * scene JSON.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Easing.h"
#include "engine/core/Transform.h"
#include "engine/anim/Tween.h"
#include "engine/scene/SceneFiles.h"

using namespace engine;
using enginetest::TestWorld;

namespace {

// Known to the engine just by the names registered in SetUp, so a colour tween that changes it
// must go through the registry.
class TweenTint : public Component {
public:
    Color color = Color::White();
};

struct TweenFixture : ::testing::Test {
    TestWorld tw;
    GameObject* obj = nullptr;
    void SetUp() override {
        auto& r = ComponentRegistry::Global();
        // The registry is global and outlives each fixture, so this check keeps later tests in the
        // same process from registering the type twice.
        if (!r.Find("TweenTint")) r.Register<TweenTint>("TweenTint").Field("color", &TweenTint::color);
        obj = tw.world.CreateObject("Thing");
    }
    Vec3 Pos() const { return obj->GetTransform().Position(); }
    // Rounds to the nearest whole number of steps, so a quotient that falls just short, such as
    // 24.999 for 0.5 / 0.02, still gives 25 and not 24.
    void Seconds(float s, float dt = 0.02f) { tw.Step(static_cast<int>(s / dt + 0.5f), dt); }
};

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(e, 0), 0.0f, 1e-5) << EaseName(e);
        EXPECT_NEAR(Evaluate(e, 1), 1.0f, 1e-5) << EaseName(e);
        EXPECT_EQ(EaseFromName(EaseName(e)), e) << EaseName(e);
    }
}

TEST(EasingTest, ShapesOfTheCurves) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Expected values follow from the curve formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 =
    // 0.125, InExpo at 0.5 is 2 to the power -5, and OutBounce first touches 1 at 1 / 2.75.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InOutCubic, 0.5f, 0.5f}, {Ease::OutBounce, 1 / 2.75f, 1.0f}, {Ease::InExpo, 0.5f, 0.03125f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4) << EaseName(c.ease);
    // Back and elastic overshoot; in-curves dip below zero first.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_GT(Evaluate(Ease::Spring, 0.5f), 1.0f);
    // Lookup ignores case and takes names with or without the "ease" prefix; an unknown name gives
    // an empty result, not a fallback curve.
    EXPECT_EQ(EaseFromName("EASEOUTBACK"), Ease::OutBack);
    EXPECT_EQ(EaseFromName("inOutSine"), Ease::InOutSine);
    EXPECT_FALSE(EaseFromName("wobbly"));
}

TEST_F(TweenFixture, EveryEaseReachesTheEndAndCompletesOnce) {
    for (int i = 0; i < kEaseCount; ++i) {
        // MoveTo starts from where the object is, so it must go back to zero or the next curve
        // would have no distance to cover.
        obj->GetTransform().SetPosition({0, 0, 0});
        int completed = 0;
        Tween::MoveTo(obj, {{"position", Vec3{10, -4, 0}}, {"time", 0.5f}, {"easetype", EaseName(static_cast<Ease>(i))},
                            {"oncomplete", std::function<void()>([&] { ++completed; })}});
        // 0.2 of 0.5 seconds is 40 percent of the way, which puts the linear curve at x = 4.
        Seconds(0.2f);
        if (static_cast<Ease>(i) == Ease::Linear) {
            EXPECT_NEAR(Pos().x, 4.0f, 1e-3);
        }
        Seconds(0.5f);
        EXPECT_NEAR(Pos().x, 10.0f, 1e-4) << EaseName(static_cast<Ease>(i));
        EXPECT_NEAR(Pos().y, -4.0f, 1e-4) << EaseName(static_cast<Ease>(i));
        EXPECT_EQ(completed, 1) << EaseName(static_cast<Ease>(i));
        EXPECT_EQ(Tween::Count(obj), 0);
    }
}

TEST_F(TweenFixture, EachKindEndsOnItsValue) {
    auto* tint = obj->AddComponent<TweenTint>();
    float value = 0;
    Color colour;
    // These tweens are of different kinds, so they run side by side on one object without
    // replacing each other. A single number for scale sets all three axes.
    Tween::ScaleTo(obj, {{"scale", 2.0f}, {"time", 0.2f}});
    Tween::RotateBy(obj, {{"amount", 90.0f}, {"time", 0.2f}});
    Tween::ColorTo(obj, {{"color", Color{1, 0, 0, 1}}, {"time", 0.2f}});
    Tween::ValueTo(obj, {{"from", 0.0f}, {"to", 3.0f}, {"time", 0.2f}, {"onupdate", std::function<void(float)>([&](float v) { value = v; })}});
    Tween::ValueTo(nullptr, {{"from", Color{0, 0, 0, 0}}, {"to", Color{0, 1, 0, 1}}, {"time", 0.2f},
                             {"onupdate", std::function<void(Color)>([&](Color c) { colour = c; })}});
    Seconds(0.3f);
    EXPECT_EQ(obj->GetTransform().LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_NEAR(obj->GetTransform().Rotation(), 90.0f, 1e-3);
    EXPECT_EQ(tint->color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(colour, (Color{0, 1, 0, 1}));

    Tween::FadeTo(obj, {{"alpha", 0.25f}, {"time", 0.1f}});
    Tween::MoveBy(obj, {{"x", 2.0f}, {"time", 0.1f}});
    Seconds(0.2f);
    EXPECT_EQ(tint->color, (Color{1, 0, 0, 0.25f}));
    EXPECT_NEAR(Pos().x, 2.0f, 1e-5);
}

TEST_F(TweenFixture, PunchAndShakeSettleWhereTheyStarted) {
    obj->GetTransform().SetPosition({1, 1, 0});
    Tween::PunchPosition(obj, {{"amount", Vec3{2, 0, 0}}, {"time", 0.5f}});
    Tween::ShakeScale(obj, {{"amount", Vec3{0.5f, 0.5f, 0}}, {"time", 0.5f}});
    float furthest = 0;
    bool scaleMoved = false;
    // Thirty steps of 0.02 make 0.6 seconds, past the end of both effects. Each step is sampled
    // because start and end are equal, so the final values alone would not show that anything
    // moved.
    for (int i = 0; i < 30; ++i) {
        tw.Step(1, 0.02f);
        furthest = std::max(furthest, Pos().x - 1);
        scaleMoved = scaleMoved || obj->GetTransform().LocalScale().x != 1.0f;
    }
    EXPECT_GT(furthest, 0.5f);
    EXPECT_TRUE(scaleMoved);
    EXPECT_EQ(Pos(), (Vec3{1, 1, 0}));
    EXPECT_EQ(obj->GetTransform().LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenFixture, PathPassesThroughItsPoints) {
    const std::vector<Vec3> points{{1, 2, 0}, {3, 0, 0}};
    Tween::MoveTo(obj, {{"path", points}, {"time", 1.0f}, {"easetype", "linear"}});
    Seconds(0.5f);  // from the start (0,0) the second of three points is half-way
    EXPECT_NEAR(Pos().x, 1.0f, 1e-3);
    EXPECT_NEAR(Pos().y, 2.0f, 1e-3);
    Seconds(0.6f);
    EXPECT_NEAR(Pos().x, 3.0f, 1e-4);
    EXPECT_NEAR(Pos().y, 0.0f, 1e-4);
}

TEST_F(TweenFixture, StopByNameStopsOnlyThatOneAndSkipsItsCompletion) {
    GameObject* other = tw.world.CreateObject("Other");
    int completed = 0;
    // Both moves share one counter, so a final count of 1 means that the stopped move did not call
    // it.
    auto done = std::function<void()>([&] { ++completed; });
    Tween::MoveTo(obj, {{"position", Vec3{5, 0, 0}}, {"time", 1.0f}, {"name", "glide"}, {"oncomplete", done}});
    Tween::MoveTo(other, {{"position", Vec3{5, 0, 0}}, {"time", 1.0f}, {"name", "keep"}, {"oncomplete", done}});
    Seconds(0.2f);
    Tween::StopByName("glide");
    const float stoppedAt = Pos().x;
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Pos().x, stoppedAt);
    EXPECT_NEAR(other->GetTransform().Position().x, 5.0f, 1e-4);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, LoopsPauseAndRealTime) {
    int passes = 0;
    Tween::MoveTo(obj, {{"x", 4.0f}, {"time", 1.0f}, {"easetype", Ease::Linear}, {"looptype", "pingPong"},
                        {"ignoretimescale", true}, {"oncomplete", std::function<void()>([&] { ++passes; })}});
    // With scaled time frozen, the tween can advance on real time alone. Six steps of 0.25 give
    // 1.5 seconds: one full pass to x = 4, then half the way back to 2.
    tw.world.GetTime().SetTimeScale(0);
    Seconds(1.5f, 0.25f);
    EXPECT_EQ(passes, 1);
    EXPECT_NEAR(Pos().x, 2.0f, 1e-3);  // half-way back
    Tween::Pause(obj);
    Seconds(1.0f, 0.25f);
    EXPECT_NEAR(Pos().x, 2.0f, 1e-3);
    Tween::Resume(obj);
    Seconds(0.5f, 0.25f);
    EXPECT_NEAR(Pos().x, 0.0f, 1e-3);
    EXPECT_EQ(passes, 2);
    Tween::Stop(obj);
    EXPECT_EQ(Tween::Count(obj), 0);
}

TEST_F(TweenFixture, DelayAndReplacingAMove) {
    Tween::MoveTo(obj, {{"x", 10.0f}, {"time", 1.0f}, {"delay", 0.5f}, {"easetype", "linear"}});
    Seconds(0.4f);
    EXPECT_EQ(Pos().x, 0.0f);
    // A total of 1.0 second less the 0.5 second delay leaves half of the one-second move, so x is
    // 5.
    Seconds(0.6f);
    EXPECT_NEAR(Pos().x, 5.0f, 1e-3);
    // A new move takes over from where the object is.
    Tween::MoveTo(obj, {{"x", -5.0f}, {"time", 0.5f}, {"easetype", "linear"}});
    Seconds(1.0f);
    EXPECT_NEAR(Pos().x, -5.0f, 1e-4);
    EXPECT_EQ(Tween::Count(obj), 0);
}

TEST_F(TweenFixture, NamedCompletionGoesToReceiversAndBadNamesAreReportedOnce) {
    auto* owner = obj->AddComponent<enginetest::Recorder>();
    std::string got;
    // A completion given as a string is raised as an event of that name, and oncompleteparams
    // arrives as its string parameter.
    AnimEventReceivers::On(*obj).Add(owner, "Arrived", [&](const AnimationEvent& e) { got = e.stringParameter; });
    Tween::MoveTo(obj, {{"x", 1.0f}, {"time", 0.1f}, {"oncomplete", "Arrived"}, {"oncompleteparams", "home"}});
    LogCapture capture;
    GameObject* other = tw.world.CreateObject("Other");  // a second move on obj would replace the first
    // Three moves carry the same two bad names, yet two warnings are expected in all: one for each
    // name, not one for each use.
    for (int i = 0; i < 3; ++i) Tween::MoveBy(other, {{"x", 1.0f}, {"time", 0.0f}, {"oncomplete", "Missing"}, {"easetype", "wobbly"}});
    Seconds(0.2f);
    EXPECT_EQ(got, "home");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(capture.Contains("'Missing'"));
    EXPECT_TRUE(capture.Contains("'wobbly'"));
}

TEST_F(TweenFixture, TweenEndsWithItsObject) {
    int updates = 0;
    Tween::MoveTo(obj, {{"x", 1.0f}, {"time", 1.0f}, {"onupdate", std::function<void()>([&] { ++updates; })}});
    tw.Step(2);
    tw.world.Destroy(obj);
    tw.Step(5);
    EXPECT_EQ(updates, 2);
}

}  // namespace

namespace {

TEST(TweenOnStartTest, SceneDataStartsItsTween) {
    TestWorld tw;
    auto doc = nlohmann::json::parse(R"({"objects": [
        {"name": "Walker", "components": [{"type": "TweenOnStart", "kind": "movePath", "time": 1, "easetype": "linear",
                                           "points": [[1, 0, 0], [2, 0, 0]]}]},
        {"name": "Grower", "components": [{"type": "TweenOnStart", "kind": "scaleTo", "vector": [2, 3, 1], "time": 0.5}]}]})");
    ASSERT_TRUE(engine::SceneFiles::Of(tw.world).LoadSceneFromJson("tweens", doc, "tweens.json", LoadSceneMode::Single));
    // Sixty steps of 1/50 make 1.2 seconds, past both durations.
    tw.Step(60, 1.0f / 50);
    EXPECT_NEAR(tw.world.FindByName("Walker")->GetTransform().Position().x, 2.0f, 1e-4);
    EXPECT_EQ(tw.world.FindByName("Grower")->GetTransform().LocalScale(), (Vec3{2, 3, 1}));
}

}  // namespace
