/*
 * Pins down how a World keeps its modules: one object per type, separate from those of other
 * worlds, destroyed newest first. Module makes the object when first asked and returns the same
 * one afterwards, while FindModule only looks and gives null on a miss. The Kind destructors write
 * to a static list that outlives the worlds, so the teardown order can still be read once a world
 * is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

std::vector<std::string>& Ended() {
    static std::vector<std::string> ended;
    return ended;
}

// N only serves to give distinct types, since a module is looked up by its type.
template <int N>
struct Kind {
    explicit Kind(World& w) : world(&w) {}
    ~Kind() { Ended().push_back("kind" + std::to_string(N)); }
    World* world;
};

TEST(WorldModules, EachWorldFindsItsOwnModuleOfEachKindWhateverOrderTheyWereMadeIn) {
    Ended().clear();
    auto a = std::make_unique<World>();
    auto b = std::make_unique<World>();
    EXPECT_EQ(a->FindModule<Kind<1>>(), nullptr);
    Kind<0>& a0 = a->Module<Kind<0>>();
    Kind<1>& a1 = a->Module<Kind<1>>();
    Kind<2>& a2 = a->Module<Kind<2>>();
    Kind<2>& b2 = b->Module<Kind<2>>();
    Kind<0>& b0 = b->Module<Kind<0>>();

    struct Case {
        const char* what;
        // Untyped, so addresses of different Kind types fit in one table.
        const void* found;
        const void* expected;
    };
    const Case cases[] = {
        {"a's first", &a->Module<Kind<0>>(), &a0},
        {"a's middle", a->FindModule<Kind<1>>(), &a1},
        {"a's last", &a->Module<Kind<2>>(), &a2},
        {"b's first, made in the other order", b->FindModule<Kind<2>>(), &b2},
        {"b's second", &b->Module<Kind<0>>(), &b0},
        {"b never made this kind", b->FindModule<Kind<1>>(), nullptr},
        {"a never made this kind", a->FindModule<Kind<3>>(), nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.what;
    EXPECT_EQ(a0.world, a.get());
    EXPECT_EQ(b0.world, b.get());
    EXPECT_NE(static_cast<const void*>(&a0), static_cast<const void*>(&b0));

    // Asked for after a miss, a kind is made once and found from then on.
    Kind<1>& b1 = b->Module<Kind<1>>();
    EXPECT_EQ(b->FindModule<Kind<1>>(), &b1);
    EXPECT_NE(&b1, &a1);

    b.reset();
    EXPECT_EQ(Ended(), (std::vector<std::string>{"kind1", "kind0", "kind2"}));  // newest first
    // World a made kinds 0, 1, 2, so 2, 1, 0 follow b's entries; the missed lookup of kind 3 made
    // nothing and adds none.
    a.reset();
    EXPECT_EQ(Ended(), (std::vector<std::string>{"kind1", "kind0", "kind2", "kind2", "kind1", "kind0"}));
}

// More kinds than the lookup's table has rows, so rows are shared: each is still its own.
template <size_t... I>
void ExpectEachKindFound(World& w, std::index_sequence<I...>) {
    // Every kind is made before the first lookup, so one that displaced another in a shared row
    // would show up below. Adding 100 gives types 100 to 249, apart from the small numbers used
    // above.
    const void* made[] = {&w.Module<Kind<static_cast<int>(I) + 100>>()...};
    const void* found[] = {w.FindModule<Kind<static_cast<int>(I) + 100>>()...};
    for (size_t i = 0; i < sizeof...(I); ++i) EXPECT_EQ(found[i], made[i]) << "kind " << i + 100;
    const void* again[] = {&w.Module<Kind<static_cast<int>(I) + 100>>()...};
    for (size_t i = 0; i < sizeof...(I); ++i) EXPECT_EQ(again[i], made[i]) << "kind " << i + 100;
}

TEST(WorldModules, ManyKindsEachFindTheirOwnModule) {
    auto w = std::make_unique<World>();
    ExpectEachKindFound(*w, std::make_index_sequence<150>{});
    w.reset();
    Ended().clear();
}

struct Later {
    explicit Later(World&) {}
};
// Asks, while the world tears down, for a module made after it (so gone by then).
struct Asker {
    explicit Asker(World& w) : world(&w) {}
    ~Asker() { *seen = world->FindModule<Later>(); }
    World* world;
    // Must be set before the world ends, because the destructor writes through it without a check.
    const Later** seen = nullptr;
};

TEST(WorldModules, AModuleGoneInTheTeardownIsNotFoundFromAnEarlierOne) {
    // Starts as a non-null address that is only compared, so null at the end proves Asker's
    // destructor ran and found nothing.
    const Later* seen = reinterpret_cast<const Later*>(&seen);
    auto w = std::make_unique<World>();
    w->Module<Asker>().seen = &seen;
    const Later* later = &w->Module<Later>();
    ASSERT_EQ(w->FindModule<Later>(), later);  // remembered
    w.reset();
    EXPECT_EQ(seen, nullptr);
}

}  // namespace
