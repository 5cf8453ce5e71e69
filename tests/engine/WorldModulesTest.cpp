#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

std::vector<std::string>& Ended() {
    static std::vector<std::string> ended;
    return ended;
}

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
    a.reset();
    EXPECT_EQ(Ended(), (std::vector<std::string>{"kind1", "kind0", "kind2", "kind2", "kind1", "kind0"}));
}

}  // namespace
