/*
 * Checks 2D physics in a small test world: overlap and cast queries, how they follow moved or
 * changed colliders, pointer presses, and contact callbacks. The fixture's Make places objects
 * with a collider, and tests then either query the Physics2D module or step the world and read
 * what a Toucher recorded. Queries and contacts give results in a fixed order that the tests
 * compare exactly, so the order in which objects are created matters. Unless a test sets another
 * size, boxes are one unit wide and reach half a unit from their position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "engine/physics/Physics2D.h"
#include "engine/core/Transform.h"

using namespace engine;
using enginetest::TestWorld;

namespace {

// Writes down each callback with the other object's name, so that a test can compare the whole
// sequence at once. It hears only about colliders on its own object.
class Toucher : public Component, public Contact2DListener, public Pointer2DListener {
public:
    std::vector<std::string> calls;
    void OnCollisionEnter2D(Collider2D& o) override { calls.push_back("enter " + o.gameObject()->Name()); }
    // Counted and not listed, so that the expected call lists do not grow with the number of
    // steps.
    void OnCollisionStay2D(Collider2D&) override { ++stays; }
    void OnCollisionExit2D(Collider2D& o) override { calls.push_back("exit " + o.gameObject()->Name()); }
    void OnTriggerEnter2D(Collider2D& o) override { calls.push_back("trigger enter " + o.gameObject()->Name()); }
    void OnTriggerExit2D(Collider2D& o) override { calls.push_back("trigger exit " + o.gameObject()->Name()); }
    void OnMouseDown() override { calls.push_back("down"); }
    void OnMouseUp() override { calls.push_back("up"); }
    void OnMouseUpAsButton() override { calls.push_back("click"); }
    int stays = 0;
};

// Gives each test its own world; `physics` refers to that world's module and so has to be declared
// after `tw`.
struct PhysicsFixture : ::testing::Test {
    TestWorld tw;
    Physics2D& physics = tw.world.Module<Physics2D>();

    // Position and layer are set before the collider is added, so the collider starts out in its
    // final place.
    template <class C>
    C* Make(const char* name, Vec2 at, int layer = 0) {
        GameObject* o = tw.world.CreateObject(name);
        o->GetTransform().SetPosition(Vec3(at));
        o->SetLayer(layer);
        return o->AddComponent<C>();
    }
    // Keeps the order of the results, which the tests check along with the names.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject()->Name());
        return out;
    }
};

// All three shapes contain the origin. Box sits on it, Tri is 0.2 away and Circle 0.5, which gives
// the order Box, Tri, Circle even though Circle was made before Tri.
TEST_F(PhysicsFixture, OverlapsComeNearestFirstAndRespectMasks) {
    Make<BoxCollider2D>("Box", {0, 0})->size = {2, 2};
    Make<CircleCollider2D>("Circle", {0.5f, 0}, 3)->radius = 1;
    auto* poly = Make<PolygonCollider2D>("Tri", {-0.2f, 0});
    poly->paths = {{{-1, -1}, {1, -1}, {0, 1}}};
    Make<BoxCollider2D>("Far", {10, 0});

    struct Case {
        Vec2 point;
        float radius;
        uint32_t mask;
        std::vector<std::string> expected;
    };
    // Some rows by number: x = 1.4 is past Box's edge at 1 but inside Circle, which reaches 0.5 +
    // 1 = 1.5. At y = 0.9 the triangle spans only x -0.25 to -0.15, so -0.9 misses it. From 8.6 a
    // radius of 1 reaches 9.6, past Far's edge at 9.5.
    const Case cases[] = {
        {{0, 0}, 0, Physics2D::kAllLayers, {"Box", "Tri", "Circle"}},
        {{0, 0}, 0, ~Physics2D::LayerBit(3), {"Box", "Tri"}},
        {{0, 0}, 0, Physics2D::LayerBit(3), {"Circle"}},
        {{1.4f, 0}, 0, Physics2D::kAllLayers, {"Circle"}},
        {{-0.9f, 0.9f}, 0, Physics2D::kAllLayers, {"Box"}},  // outside the triangle's slope
        {{8.6f, 0}, 1.0f, Physics2D::kAllLayers, {"Far"}},
        {{5, 5}, 0.5f, Physics2D::kAllLayers, {}},
    };
    for (const Case& c : cases) {
        // A radius of 0 in the table selects the point query.
        auto found = c.radius > 0 ? physics.OverlapCircleAll(c.point, c.radius, c.mask) : physics.OverlapPointAll(c.point, c.mask);
        EXPECT_EQ(Names(found), c.expected) << c.point.x << "," << c.point.y;
    }
    // The single-result forms give the first of the list, or null when nothing is there.
    EXPECT_EQ(physics.OverlapPoint({0, 0})->gameObject()->Name(), "Box");
    EXPECT_EQ(physics.OverlapCircle({5, 5}, 0.5f), nullptr);
}

TEST_F(PhysicsFixture, CastsHitInDistanceOrder) {
    Make<BoxCollider2D>("Near", {3, 0});
    Make<CircleCollider2D>("Mid", {6, 0}, 4)->radius = 0.5f;
    Make<BoxCollider2D>("Off", {6, 3});
    auto hit = physics.Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->Name(), "Near");
    // Near is centred at 3 and half a unit wide to each side, so the ray meets it at 2.5. The
    // normal points back towards the origin of the ray.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4);

    // The direction has length 2, yet the distance to Mid stays 6 - 0.5 = 5.5 in world units: a
    // direction's length does not scale the result.
    auto all = physics.RaycastAll({0, 0}, {2, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider->gameObject()->Name(), "Mid");
    EXPECT_NEAR(all[1].distance, 5.5f, 1e-4);
    EXPECT_EQ(physics.RaycastAll({0, 0}, {1, 0}, 10, ~Physics2D::LayerBit(4)).size(), 1u);
    // The limit of 2 ends before Near's face at 2.5.
    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 2.0f));  // too short

    // A circle swept along y = 1 first touches Near's corner (2.5, 0.5), passes over Off and meets Mid.
    auto swept = physics.CircleCastAll({0, 1}, 1.1f, {1, 0});
    ASSERT_EQ(swept.size(), 2u);
    EXPECT_EQ(swept[0].collider->gameObject()->Name(), "Near");
    // The corner lies 0.5 below the path, so the circle touches it sqrt(1.21 - 0.25), about 0.98,
    // before x = 2.5: a distance near 1.52.
    EXPECT_NEAR(swept[0].distance, 2.5f - std::sqrt(1.21f - 0.25f), 1e-4);
    EXPECT_EQ(swept[1].collider->gameObject()->Name(), "Mid");
    // Both circles touch when their centres are 0.5 + 1.1 = 1.6 apart. With 1 of that vertical,
    // about 1.25 is horizontal, so the distance is near 4.75.
    EXPECT_NEAR(swept[1].distance, 6.0f - std::sqrt(1.6f * 1.6f - 1.0f), 1e-4);
    // Starting inside: distance 0.
    EXPECT_FLOAT_EQ(physics.CircleCast({3, 0}, 0.1f, {1, 0}).distance, 0.0f);
}

TEST_F(PhysicsFixture, FilteredCastGivesTheFirstAcceptedHitOfTheFullOrder) {
    Make<BoxCollider2D>("Near", {3, 0});
    Make<BoxCollider2D>("Twin", {6, 0});
    Make<BoxCollider2D>("Twin", {9, 0});
    Make<BoxCollider2D>("Twin", {6, 0});  // the same distance as the first twin, made later
    Make<CircleCollider2D>("Masked", {4.5f, 0}, 4)->radius = 0.2f;
    const auto named = [](std::string name) {
        return [name](const Collider2D& c) { return c.gameObject()->Name() == name; };
    };
    // Runs the filtered cast and checks it against the unfiltered list read in order, so each call
    // below tests both the hit and its place in that order.
    const auto first = [&](Vec2 origin, float radius, uint32_t mask, const std::function<bool(const Collider2D&)>& keep) {
        const RaycastHit2D hit = physics.CircleCastFirst(origin, radius, {1, 0}, Physics2D::kInfinity, mask, keep);
        // The same as reading the full list until keep accepts a hit.
        const std::vector<RaycastHit2D> all = physics.CircleCastAll(origin, radius, {1, 0}, Physics2D::kInfinity, mask);
        const RaycastHit2D* listed = nullptr;
        for (const RaycastHit2D& h : all)
            if (keep(*h.collider)) {
                listed = &h;
                break;
            }
        // Compares the colliders themselves, since three of them share the name Twin. With no
        // accepted hit, both sides must be null.
        EXPECT_EQ(hit.collider, listed ? listed->collider : nullptr);
        if (listed) {
            EXPECT_FLOAT_EQ(hit.distance, listed->distance);
        }
        return hit;
    };

    // A nearer refused collider does not hide a farther accepted one; of equal hits the older wins.
    const RaycastHit2D twin = first({0, 0}, 0.1f, Physics2D::kAllLayers, named("Twin"));
    ASSERT_TRUE(twin);
    // The twin's face is at 5.5 and the circle's radius of 0.1 touches it at 5.4. Near and Masked
    // are met earlier, but the filter refuses them.
    EXPECT_NEAR(twin.distance, 5.4f, 1e-4);
    // The ray lists Near at 2.5, Masked at 4.3, then the twins at 5.5 in the order they were made,
    // so index 2 is the older one.
    EXPECT_EQ(twin.collider, physics.RaycastAll({0, 0}, {1, 0})[2].collider);
    EXPECT_TRUE(first({0, 0}, 0.1f, Physics2D::kAllLayers, named("Masked")));
    // The layer mask applies before the filter: Masked is on layer 4, so the filter cannot bring
    // it back.
    EXPECT_FALSE(first({0, 0}, 0.1f, ~Physics2D::LayerBit(4), named("Masked")));
    EXPECT_FALSE(first({0, 0}, 0.1f, Physics2D::kAllLayers, named("Nobody")));
    // Past every collider, nothing is hit.
    EXPECT_FALSE(first({20, 0}, 0.1f, Physics2D::kAllLayers, [](const Collider2D&) { return true; }));
    // A circle as wide as the scene starts inside every collider: all at distance 0, the oldest first.
    const RaycastHit2D wide = first({0, 0}, 1.0e7f, Physics2D::kAllLayers, named("Twin"));
    ASSERT_TRUE(wide);
    EXPECT_FLOAT_EQ(wide.distance, 0.0f);
    // Rules out the twin at x = 9; the comparison inside `first` settles which of the two at 6 it
    // is.
    EXPECT_FLOAT_EQ(wide.collider->GetTransform().Position().x, 6.0f);
}

// A collider can be out of play in two ways, its own switch or its object's, and both must hide
// it. Reactivating B brings it back to the very next query, while A stays disabled.
TEST_F(PhysicsFixture, DisabledCollidersAndInactiveObjectsAreNotFound) {
    auto* a = Make<BoxCollider2D>("A", {0, 0});
    auto* b = Make<BoxCollider2D>("B", {0, 0});
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    EXPECT_TRUE(physics.OverlapPointAll({0, 0}).empty());
    b->gameObject()->SetActive(true);
    EXPECT_EQ(Names(physics.OverlapPointAll({0, 0})), std::vector<std::string>{"B"});
}

TEST_F(PhysicsFixture, MovesAreSeenAfterSyncOrTheNextFrame) {
    auto* box = Make<BoxCollider2D>("Box", {0, 0});
    EXPECT_TRUE(physics.OverlapPoint({0, 0}));
    box->GetTransform().SetPosition({5, 0, 0});
    // Makes the new position visible to queries without a frame in between; further down, a world
    // step does the same.
    physics.SyncTransforms();
    EXPECT_FALSE(physics.OverlapPoint({0, 0}));
    box->GetTransform().SetPosition({0, 0, 0});
    tw.Step();
    EXPECT_TRUE(physics.OverlapPoint({0, 0}));
}

// Colliders that stand still keep their cells from one query to the next; those that move,
// grow past the grid or change layer are found where they are now, and nowhere else.
TEST_F(PhysicsFixture, QueriesFollowEachChangeOfAStandingCrowd) {
    std::vector<BoxCollider2D*> row;
    // Twenty boxes, 2 apart and 1 wide, so neighbours do not touch and B5 stands alone at x = 10.
    for (int i = 0; i < 20; ++i) row.push_back(Make<BoxCollider2D>(("B" + std::to_string(i)).c_str(), {2.0f * i, 0}));
    ASSERT_EQ(Names(physics.OverlapPointAll({10, 0})), std::vector<std::string>{"B5"});

    struct Case {
        const char* what;
        std::function<void()> change;
        Vec2 point;
        std::vector<std::string> expected;
    };
    // The rows build on each other and must run in this order: each starts from the state the last
    // one left. A row with an empty change looks at that same state from another point.
    const Case cases[] = {
        {"moved away: gone from its old place", [&] { row[5]->GetTransform().SetPosition({0, 50, 0}); }, {10, 0}, {}},
        {"moved away: found at the new one", [] {}, {0, 50}, {"B5"}},
        {"moved onto a neighbour", [&] { row[5]->GetTransform().SetPosition({14.5f, 0, 0}); }, {14.1f, 0}, {"B7", "B5"}},
        {"grown over the whole row", [&] { row[0]->size = {1000, 1}; }, {30, 0}, {"B15", "B0"}},
        {"grown far past the grid", [] {}, {400, 0}, {"B0"}},
        {"shrunk back", [&] { row[0]->size = {1, 1}; }, {400, 0}, {}},
        {"on another layer", [&] { row[7]->gameObject()->SetLayer(3); }, {14.1f, 0}, {"B5"}},
        {"a newcomer among them", [&] { Make<BoxCollider2D>("New", {14, 0}, 0); }, {14.1f, 0}, {"New", "B5"}},
        {"a neighbour destroyed", [&] { tw.world.Destroy(row[5]->gameObject()); }, {14.1f, 0}, {"New"}},
    };
    for (const Case& c : cases) {
        c.change();
        // The change is seen by the query after this step.
        tw.Step();
        // Layer 3 is masked out, so B7 drops from the results once its row moves it there. Nearest
        // first holds here too: at 14.1, B7 at 14 comes before B5 at 14.5, and at 30 the box B15
        // comes before the huge B0 centred at 0.
        EXPECT_EQ(Names(physics.OverlapPointAll(c.point, ~Physics2D::LayerBit(3))), c.expected) << c.what;
    }
    // B7 was only moved to another layer, and asking for that layer still finds it.
    EXPECT_EQ(Names(physics.OverlapPointAll({14.1f, 0}, Physics2D::LayerBit(3))), std::vector<std::string>{"B7"});
}

// A press is remembered by collider until the release. The release sends "up" to the pressed
// object wherever it happens, and "click" only when it is over the same collider.
TEST_F(PhysicsFixture, PressAndReleaseReachThePressedCollider) {
    auto* button = Make<BoxCollider2D>("Button", {0, 0});
    auto* listener = button->gameObject()->AddComponent<Toucher>();
    auto* other = Make<BoxCollider2D>("Other", {5, 0})->gameObject()->AddComponent<Toucher>();

    physics.PointerDown({0.2f, 0});
    EXPECT_EQ(physics.Pressed(), button);
    // Another point than the press, but still on the button, so it counts as a click.
    physics.PointerUp({0.1f, 0.1f});
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"down", "up", "click"}));

    // Released elsewhere: up goes to the pressed object, no click, nothing to the other.
    listener->calls.clear();
    physics.PointerDown({0, 0});
    physics.PointerUp({5, 0});
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(other->calls.empty());

    physics.PointerDown({20, 20});
    // A press on empty space leaves nothing pressed, so the release after it must not reach the
    // button again; the count below stays at 2.
    EXPECT_EQ(physics.Pressed(), nullptr);
    physics.PointerUp({20, 20});
    EXPECT_EQ(listener->calls.size(), 2u);
}

TEST_F(PhysicsFixture, ContactsEnterAndExitOnce) {
    // The fixed step equals the frame time passed to Step, so one frame amounts to one physics
    // step and the stays can be counted.
    tw.world.GetTime().SetFixedDeltaTime(0.02f);
    auto* mover = Make<CircleCollider2D>("Mover", {-3, 0});
    auto* wall = Make<BoxCollider2D>("Wall", {0, 0});
    auto* zone = Make<BoxCollider2D>("Zone", {0, 3});
    zone->isTrigger = true;
    auto* log = mover->gameObject()->AddComponent<Toucher>();
    auto* wallLog = wall->gameObject()->AddComponent<Toucher>();

    // One position per step. At -0.8 the mover overlaps the wall, which begins at -0.5: enter. The
    // next two positions stay inside, 3 is outside: exit, and standing there adds nothing. At (0,
    // 3) it enters the zone, and the second step there sends no further enter.
    const Vec2 path[] = {{-3, 0}, {-0.8f, 0}, {-0.5f, 0}, {0, 0}, {3, 0}, {3, 0}, {0, 3}, {0, 3}};
    for (Vec2 at : path) {
        mover->GetTransform().SetPosition(Vec3(at));
        tw.Step(1, 0.02f);
    }
    EXPECT_EQ(log->calls, (std::vector<std::string>{"enter Wall", "exit Wall", "trigger enter Zone"}));
    // Both sides of a pair are told, each with the other's name.
    EXPECT_EQ(wallLog->calls, (std::vector<std::string>{"enter Mover", "exit Mover"}));
    EXPECT_EQ(log->stays, 2);  // two more steps inside the wall after the enter

    // Destroyed while the mover still stands in it, so an exit would be due if the partner were
    // still alive.
    tw.world.Destroy(zone->gameObject());
    tw.Step(2, 0.02f);
    EXPECT_EQ(log->calls.size(), 3u);  // a destroyed partner sends nothing
}

// Colliders without a listener on either side (picking only) keep no contact; a listener
// added during an overlap hears it begin, and the partner without one still reaches it.
TEST_F(PhysicsFixture, AListenerAddedDuringAnOverlapHearsItBegin) {
    tw.world.GetTime().SetFixedDeltaTime(0.02f);
    auto* tile = Make<BoxCollider2D>("Tile", {0, 0});
    auto* other = Make<BoxCollider2D>("Other", {0.5f, 0});
    // The tiles overlap during these steps, but nobody listens, so no contact is begun that could
    // turn the later enter into a stay.
    tw.Step(3, 0.02f);
    auto* log = tile->gameObject()->AddComponent<Toucher>();
    // The first step sends the enter, the second the single stay.
    tw.Step(2, 0.02f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"enter Other"}));
    EXPECT_EQ(log->stays, 1);
    other->GetTransform().SetPosition(Vec3(Vec2{5, 0}));
    tw.Step(1, 0.02f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"enter Other", "exit Other"}));
}

// Partners older or newer than the listener, listening or not, are all heard, each pair once
// and in the order of the pairs' instances.
TEST_F(PhysicsFixture, ContactsReachListenersWhateverTheirPartnersAge) {
    // Creation order is Left, Mid, Right, Far, Top. Left and Right each overlap Mid and Top but
    // not each other, since Left ends at -0.3 and Right starts at 0.3. Mid therefore has one older
    // and two newer partners, while all of Top's are older.
    tw.world.GetTime().SetFixedDeltaTime(0.02f);
    auto* left = Make<BoxCollider2D>("Left", {-0.8f, 0});
    auto* mid = Make<BoxCollider2D>("Mid", {0, 0});
    Make<BoxCollider2D>("Right", {0.8f, 0});
    Make<BoxCollider2D>("Far", {9, 0});
    auto* top = Make<BoxCollider2D>("Top", {0, 0.8f});
    auto* midLog = mid->gameObject()->AddComponent<Toucher>();
    auto* topLog = top->gameObject()->AddComponent<Toucher>();
    tw.Step(2, 0.02f);
    EXPECT_EQ(midLog->calls, (std::vector<std::string>{"enter Left", "enter Right", "enter Top"}));
    EXPECT_EQ(topLog->calls, (std::vector<std::string>{"enter Left", "enter Mid", "enter Right"}));
    // The second step brings one stay for each of Mid's three partners.
    EXPECT_EQ(midLog->stays, 3);

    left->GetTransform().SetPosition({-5, 0, 0});
    tw.Step(1, 0.02f);
    EXPECT_EQ(midLog->calls, (std::vector<std::string>{"enter Left", "enter Right", "enter Top", "exit Left"}));
    EXPECT_EQ(topLog->calls.back(), "exit Left");
    // Three enters and one exit, so the pairs that did not change sent no second enter.
    EXPECT_EQ(topLog->calls.size(), 4u);
}

TEST(PhysicsLayers, NamesGiveMasks) {
    // Names belong to the class and not to a world, so this one stays set for later tests in the
    // same process.
    Physics2D::SetLayerName(9, "StoryPopup");
    EXPECT_EQ(Physics2D::NameToLayer("StoryPopup"), 9);
    EXPECT_EQ(Physics2D::NameToLayer("Nope"), -1);
    // Bit 9 for StoryPopup and bit 0 for Default, 513 together. The unknown name adds no bit,
    // although looking it up alone gives -1.
    EXPECT_EQ(Physics2D::GetMask({"StoryPopup", "Default", "Nope"}), (1u << 9) | 1u);
}

}  // namespace

namespace {

TEST_F(PhysicsFixture, OverlappingPathsCancelOutUnlessTheirUnionIsAsked) {
    // Two squares sharing their middle third.
    auto* poly = Make<PolygonCollider2D>("Band", {0, 0});
    // The paths span x 0 to 3 and 2 to 5, so they share x 2 to 3. The point 2.5 lies in both paths
    // and by default counts as outside, as in an even-odd fill.
    poly->paths = {{{0, 0}, {3, 0}, {3, 1}, {0, 1}}, {{2, 0}, {5, 0}, {5, 1}, {2, 1}}};
    physics.SyncTransforms();
    EXPECT_TRUE(poly->OverlapPoint({1, 0.5f}));
    EXPECT_FALSE(poly->OverlapPoint({2.5f, 0.5f}));
    poly->unionOfPaths = true;
    // With the union, a point in at least one path is inside, so the shared part is filled as
    // well. The point at 5.5 is past both paths and stays outside.
    for (Vec2 p : {Vec2{1, 0.5f}, Vec2{2.5f, 0.5f}, Vec2{4, 0.5f}}) EXPECT_TRUE(poly->OverlapPoint(p)) << p.x;
    EXPECT_FALSE(poly->OverlapPoint({5.5f, 0.5f}));
    // A circle resting inside the overlap touches it.
    Make<CircleCollider2D>("Dot", {2.5f, 0.5f})->radius = 0.1f;
    // Dot lies under the query circle too; the single result is the polygon, which was made first.
    // Here the circle touches no edge of the polygon, so the hit has to come from the inside test.
    EXPECT_EQ(physics.OverlapCircle({2.5f, 0.5f}, 0.1f, Physics2D::kAllLayers), poly);
}

}  // namespace
