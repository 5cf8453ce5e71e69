// The bands of the tracing minigame: sampling curve chains into points, the band's mesh with
// its caps, its inside area, and the triggers that mark points in any order or in order.
#include <algorithm>
#include <string>

#include "core/ROOT_BezierCurve.h"
#include "core/ROOT_OrientedPoint.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/ROOT_PaintingTrigger.h"
#include "minigames/ROOT_TraceSplineGroup.h"
#include "minigames/TraceWorld.h"

namespace minigame_test {
namespace {

using Root::ROOT_TraceSpline;

// Adds nothing to TraceWorld but a suite name. GoogleTest builds a fresh fixture for each test, so
// bands and painters made in one are not carried into the next.
class TraceShapeTest : public TraceWorld {};

// One row of the sampling table. The length of the pattern equals the expected count, so a new row
// has to change both together.
struct SamplingCase {
    int points;
    int sampling;
    size_t expected;
    std::string bezierPattern;  // B for a point that is a curve point, s for a sample
};

// With sampling of at least 1, n curve points give n + (n - 1) * (sampling + 1) entries: each
// curve point once for itself, and each segment with both of its ends. Three points at sampling 2
// give 3 + 2 * 3 = 9. Sampling 0 adds no segment entries, so only the curve points remain.
TEST_F(TraceShapeTest, ChainsAreSampledWithTheCurvePointsRepeatedAtEveryJoint) {
    const SamplingCase cases[] = {
        {0, 5, 0, ""},
        {1, 5, 1, "B"},
        {2, 5, 8, "BBssssBB"},
        {3, 2, 9, "BBsBBBsBB"},
        {2, 0, 2, "BB"},
    };
    for (const SamplingCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " points, sampling " + std::to_string(c.sampling));
        ROOT_TraceSpline* spline = MakeSpline(Straight(c.points), c.sampling);
        const auto made = spline->GetCurvePoints();
        ASSERT_EQ(made.size(), c.expected);
        std::string pattern;
        // A segment's first and last entries count as curve points too, which is why B comes in
        // pairs at the ends and in threes at a joint.
        for (const auto& point : made) pattern += point->IsBezierPoint ? 'B' : 's';
        EXPECT_EQ(pattern, c.bezierPattern);
    }
}

TEST_F(TraceShapeTest, TwoPointsWithSamplingFiveStepAFifthOfTheSegmentAtATime) {
    ROOT_TraceSpline* spline = MakeSpline(Straight(2), 5);
    const auto made = spline->GetCurvePoints();
    ASSERT_EQ(made.size(), 8u);
    // The segment is 4 long, so a fifth is 0.8. Both end positions occur twice, which puts x = 0.8
    // at index 2 and not at 1.
    const float xs[] = {0, 0, 0.8f, 1.6f, 2.4f, 3.2f, 4, 4};
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_NEAR(made[i]->Point.Position.x, xs[i], 1e-4f) << i;
        // Running along +x: up is turned a quarter to the right.
        EXPECT_NEAR(made[i]->Point.Orientation, -90, 1e-3f) << i;
    }
}

TEST_F(TraceShapeTest, TheMiddleOfThreePointsOccursThreeTimesInARow) {
    ROOT_TraceSpline* spline = MakeSpline(Straight(3), 2);
    const auto made = spline->GetCurvePoints();
    ASSERT_EQ(made.size(), 9u);
    std::vector<size_t> atMiddle;
    for (size_t i = 0; i < made.size(); ++i)
        if (std::abs(made[i]->Point.Position.x - 4) < 1e-4f) atMiddle.push_back(i);
    // Index 3 closes the first segment, 4 is the curve point itself and 5 opens the second
    // segment.
    EXPECT_EQ(atMiddle, (std::vector<size_t>{3, 4, 5}));
}

TEST_F(TraceShapeTest, ASegmentIsEvaluatedWithTClampedToItsEnds) {
    // The sampling plays no part here: the curve is evaluated straight from the band's two points,
    // at x = 0 and x = 4.
    ROOT_TraceSpline* spline = MakeSpline(Straight(2), 1);
    Root::ROOT_BezierCurve curve;
    curve.SetPoints(spline->points[0].Get(), spline->points[1].Get());
    Root::ROOT_OrientedPoint at;
    ASSERT_TRUE(curve.TryGetPoint(1.5f, at));
    EXPECT_NEAR(at.Position.x, 4, 1e-5f);
    ASSERT_TRUE(curve.TryGetPoint(-1, at));
    EXPECT_NEAR(at.Position.x, 0, 1e-5f);

    // With one end missing the call returns false and the position reads as zero, so a caller must
    // look at the result before using the position.
    curve.SetPoints(spline->points[0].Get(), nullptr);
    EXPECT_FALSE(curve.TryGetPoint(0.5f, at));
    EXPECT_EQ(at.Position, engine::Vec3{});
}

TEST_F(TraceShapeTest, TheStripsRunOverTheInnerPointsAndTheEndsAreRoundCaps) {
    ROOT_TraceSpline* spline = MakeSpline(Straight(2), 5);
    spline->Init(nullptr, false);
    const auto& made = spline->CurvePoints();
    ASSERT_EQ(made.size(), 8u);
    // A centre and five rim vertices for four rim segments: 4 + 2 = 6.
    const size_t cap = static_cast<size_t>(spline->endsCirclesSampling) + 2;
    EXPECT_EQ(made.front()->Vertices.size(), cap);
    EXPECT_EQ(made.back()->Vertices.size(), cap);
    // The first and last entries carry the caps, while their twins at the same places, 1 and 6,
    // carry the pairs where the strip begins and ends.
    for (size_t k = 1; k <= 6; ++k) EXPECT_EQ(made[k]->Vertices.size(), 2u) << k;
    const engine::MeshRenderer* mesh = spline->GetGameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    // Six pairs make five quads; each cap makes one triangle per rim segment.
    EXPECT_EQ(mesh->triangles.size(), (5u * 2 + 2u * 4) * 3);
    EXPECT_EQ(mesh->vertices.size(), 12u + 2 * cap);
    EXPECT_EQ(mesh->colors.size(), mesh->vertices.size());
    // The end cap lies ahead of the end, the start cap behind the start.
    const float furthest = std::max_element(mesh->vertices.begin(), mesh->vertices.end(),
                                            [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; })->x;
    const float nearest = std::min_element(mesh->vertices.begin(), mesh->vertices.end(),
                                           [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; })->x;
    // The cap's radius is the full width of 0.5, so the band reaches from -0.5 to 4.5 although its
    // points span 0 to 4.
    EXPECT_NEAR(furthest, 4.5f, 1e-4f);
    EXPECT_NEAR(nearest, -0.5f, 1e-4f);
}

TEST_F(TraceShapeTest, ACornerGetsACapOnEachSideThatFillWithIt) {
    // Right along x, then straight up: a sharp corner at (4, 0).
    std::vector<Node> nodes = {{{0, 0, 0}, {-1, 0, 0}, {1, 0, 0}},
                               {{4, 0, 0}, {-1, 0, 0}, {0, 1, 0}, false},
                               {{4, 4, 0}, {0, -1, 0}, {0, 1, 0}}};
    ROOT_TraceSpline* spline = MakeSpline(nodes, 2);
    spline->Init(nullptr, false);
    const auto& made = spline->CurvePoints();
    ASSERT_EQ(made.size(), 9u);
    // The corner occurs at 3, 4 and 5. The middle entry is the curve point itself, and it owns the
    // corner's caps.
    const Root::PointOnCurve& corner = *made[4];
    ASSERT_FALSE(corner.IsSmooth);
    const size_t cap = static_cast<size_t>(spline->endsCirclesSampling) + 2;
    // Its pair closing the strip before it, and the two caps.
    EXPECT_EQ(corner.Vertices.size(), 2 + 2 * cap);

    const engine::MeshRenderer* mesh = spline->GetGameObject().GetComponent<engine::MeshRenderer>();
    // Marking and colouring are separate steps: the flag alone changes no colour until PaintMesh
    // writes it to the mesh.
    made[4]->IsMarked = true;
    made[4]->PaintMesh(spline->filledColor, spline->emptyColor);
    int red = 0;
    for (const engine::Color& colour : mesh->colors) red += colour == spline->filledColor;
    // Counting over the whole mesh shows both that all 14 of the corner's vertices turned and that
    // no neighbour's did.
    EXPECT_EQ(red, static_cast<int>(corner.Vertices.size()));
    // One cap reaches on along the incoming way (x beyond the corner), one back down against
    // the outgoing way (y below the corner).
    float maxX = 0, minY = 0;
    // The first two entries are the strip's pair; the caps follow. Entries are indices into the
    // mesh's vertices, not positions.
    for (size_t i = 2; i < corner.Vertices.size(); ++i) {
        const engine::Vec2 v = mesh->vertices[static_cast<size_t>(corner.Vertices[i])];
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
    }
    EXPECT_NEAR(maxX, 4.5f, 1e-4f);
    EXPECT_NEAR(minY, -0.5f, 1e-4f);

    // Where the caps overlap the strips the inside area has no holes.
    engine::Physics2D::Get().SyncTransforms();
    const auto* area = spline->GetGameObject().GetComponent<engine::PolygonCollider2D>();
    for (engine::Vec2 p : {engine::Vec2{4.2f, 0.2f}, {4, 0}, {3.8f, -0.2f}, {4.2f, 2}, {2, 0.3f}})
        EXPECT_TRUE(area->OverlapPoint(p)) << p.x << ", " << p.y;
    // One unit above the first leg and two to the left of the second, so outside both.
    EXPECT_FALSE(area->OverlapPoint({2, 1}));
}

TEST_F(TraceShapeTest, MarkingTheBeginningFillsTheFirstOfEightPoints) {
    ROOT_TraceSpline* spline = MakeSpline(Straight(2), 5);
    spline->Init(nullptr, true);
    EXPECT_FLOAT_EQ(spline->FilledPercent(), 0);
    spline->MarkBeginning();
    // The repeated entries count as points of their own, so one mark is 1/8 even though another
    // entry lies at the same place.
    EXPECT_FLOAT_EQ(spline->FilledPercent(), 1.0f / 8);
    spline->Refresh();
    EXPECT_FLOAT_EQ(spline->FilledPercent(), 0);
}

TEST_F(TraceShapeTest, ABandWithoutPointsIsEmptyFilledAndHasNoTrigger) {
    ROOT_TraceSpline* spline = MakeSpline({}, 5);
    EXPECT_FALSE(spline->IsFilled());  // not made yet
    spline->Init(MakePainter({0, 0, 0}), true);
    EXPECT_TRUE(spline->IsFilled());
    // Filled and percentage disagree for an empty band: it is filled at 0 percent, so neither can
    // be derived from the other.
    EXPECT_FLOAT_EQ(spline->FilledPercent(), 0);
    EXPECT_FALSE(spline->HasTrigger());
    EXPECT_TRUE(spline->GetGameObject().GetComponent<engine::MeshRenderer>()->vertices.empty());
}

TEST_F(TraceShapeTest, InAnyOrderEachPointHasItsOwnTriggerThatMarksItOnce) {
    // The painter starts well away from the band, so the first frame marks nothing.
    Root::ROOT_TracePainter* painter = MakePainter({-5, 5, 0});
    ROOT_TraceSpline* spline = MakeSpline(Straight(2), 5);
    spline->Init(painter, false);
    Frames(1);
    ASSERT_EQ(spline->triggers.size(), 8u);
    EXPECT_EQ(spline->triggers[3].Get()->GetGameObject().Name(), "Trigger_3");

    // The neighbouring points are 0.8 away on either side, out of the brush's reach, so only index
    // 4 is marked.
    Touch(painter, {2.4f, 0, 0});
    EXPECT_EQ(Marked(*spline), 1);
    EXPECT_TRUE(spline->CurvePoints()[4]->IsMarked);
    // A trigger switches its object off once it has marked its point; Refresh below has to switch
    // it on again.
    EXPECT_FALSE(spline->triggers[4].Get()->GetGameObject().ActiveSelf());
    // Another object touching the band marks nothing.
    engine::GameObject* stranger = world->CreateObject("Finger");
    stranger->AddComponent<engine::CircleCollider2D>()->radius = 0.1f;
    stranger->GetTransform().SetPosition({0.8f, 0, 0});
    Frames(2);
    EXPECT_EQ(Marked(*spline), 1);
    // The painter still stands at x = 2.4, and the other object's contact does not disturb that.
    EXPECT_TRUE(spline->IsPainterInside());

    spline->Refresh();
    EXPECT_EQ(Marked(*spline), 0);
    EXPECT_TRUE(spline->triggers[4].Get()->GetGameObject().ActiveSelf());
}

TEST_F(TraceShapeTest, InOrderOneTriggerWalksTheBandFromItsStart) {
    Root::ROOT_TracePainter* painter = MakePainter({-5, 5, 0});
    ROOT_TraceSpline* spline = MakeSpline(Straight(2), 5);
    spline->Init(painter, true);
    Frames(1);
    ASSERT_TRUE(spline->HasTrigger());
    Root::ROOT_PaintingTrigger* trigger = spline->_paintingTrigger.Get();
    EXPECT_EQ(trigger->GetGameObject().Name(), "Trigger_InOrder");

    // Touching the middle of the band first marks nothing: the trigger stands at the start.
    Touch(painter, {2.4f, 0, 0});
    EXPECT_EQ(Marked(*spline), 0);
    // Six stops cover eight points, because x = 0 and x = 4 each hold two. The steps inside one
    // Touch let the trigger take both.
    for (float x : {0.0f, 0.8f, 1.6f, 2.4f, 3.2f, 4.0f}) Touch(painter, {x, 0, 0});
    EXPECT_TRUE(spline->IsFilled());
    EXPECT_FALSE(trigger->GetGameObject().ActiveSelf());
}

TEST_F(TraceShapeTest, AGroupDrawnInOrderHandsTheTriggerOnAndCountsItsMembersAlike) {
    Root::ROOT_TracePainter* painter = MakePainter({-5, 5, 0});
    engine::GameObject* groupObject = world->CreateObject("Group");
    auto* group = groupObject->AddComponent<Root::ROOT_TraceSplineGroup>();
    ROOT_TraceSpline* first = MakeSpline(Straight(2), 5, groupObject);
    // Three units above the first band, so a brush on one does not touch the other.
    ROOT_TraceSpline* second = MakeSpline(Straight(3, 3), 1, groupObject);  // 7 points
    group->shapes = {engine::Weak<Root::ROOT_TraceShape>(first), engine::Weak<Root::ROOT_TraceShape>(),
                     engine::Weak<Root::ROOT_TraceShape>(second)};
    group->Init(painter, true);
    Frames(1);
    EXPECT_TRUE(first->HasTrigger());
    EXPECT_FALSE(second->HasTrigger());
    // The empty entry between them is skipped when members are linked.
    EXPECT_EQ(second->previousShape.Get(), first);

    for (float x : {0.0f, 0.8f, 1.6f}) Touch(painter, {x, 0, 0});
    // Three stops mark four of eight points. The members' shares are averaged, (0.5 + 0) / 2 =
    // 0.25, whatever their point counts; pooling the points would give 4/15. The empty entry is
    // not in the divisor.
    EXPECT_NEAR(group->FilledPercent(), (4.0f / 8 + 0) / 2, 1e-5f);
    for (float x : {2.4f, 3.2f, 4.0f}) Touch(painter, {x, 0, 0});
    EXPECT_TRUE(first->IsFilled());
    EXPECT_TRUE(second->HasTrigger());
    EXPECT_EQ(second->_paintingTrigger.Get()->GetGameObject().Parent(), &second->GetGameObject());
    // An empty entry keeps the group from ever reading as filled.
    for (float x : {0.0f, 4.0f, 8.0f}) Touch(painter, {x, 3, 0});
    // At sampling 1 there are no points between the curve points, so three stops reach all seven.
    EXPECT_TRUE(second->IsFilled());
    EXPECT_FALSE(group->IsFilled());
    // The average runs over the two real members, so it reaches 1 while IsFilled stays false.
    EXPECT_FLOAT_EQ(group->FilledPercent(), 1);
}

}  // namespace
}  // namespace minigame_test
