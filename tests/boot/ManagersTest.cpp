/*
 * Looks managers up through Root::Reach in a bare test world and checks what the lookup remembers
 * between calls. A manager that was found is kept until it is destroyed, and a miss is kept until
 * the world changes, so the tests alternate lookups with creating, destroying, activating and
 * reordering objects. Each lookup is compared with the exact component it should give, which tells
 * a kept answer from a fresh search. The last test runs the same find, miss and destroy cycle over
 * a table of manager types.
 */
#include <functional>

#include "core/CoreTestSupport.h"
#include "content/ROOT_AudioManager.h"
#include "core/ROOT_TimeManager.h"
#include "boot/ROOT_LevelLauncher.h"
#include "core/Reach.h"
#include "framework/ROOT_BalanceManager.h"
#include "screens/ROOT_SummaryManager.h"
#include "story/ROOT_TutorialManager.h"
#include "ui/InputManager.h"
#include "ui/ROOT_LanguageManager.h"
#include "ui/ROOT_UIManager.h"

namespace {

using coretest::CoreFixture;

class ManagersTest : public CoreFixture {};

// Destroying the kept manager must make the very next lookup search again, with no frame stepped
// between. The answers run first, first, second, then null once both objects are gone.
TEST_F(ManagersTest, FindsOnceAndAgainAfterTheKeptOneIsGone) {
    auto* first = world_->CreateObject("UI1")->AddComponent<Root::ROOT_UIManager>();
    EXPECT_EQ(Root::Reach<Root::ROOT_UIManager>(), first);
    // A new search would now meet `second` first; the cache still answers `first`.
    auto* secondObject = world_->CreateObject("UI2");
    auto* second = secondObject->AddComponent<Root::ROOT_UIManager>();
    secondObject->GetTransform();
    secondObject->SetAsFirstSibling();
    EXPECT_EQ(Root::Reach<Root::ROOT_UIManager>(), first);
    world_->Destroy(first->gameObject());
    EXPECT_EQ(Root::Reach<Root::ROOT_UIManager>(), second);
    world_->Destroy(secondObject);
    EXPECT_EQ(Root::Reach<Root::ROOT_UIManager>(), nullptr);
}

// initCount tells a find from a cached answer: two lookups of the same manager leave it at 1. A
// replacement is a new find, so its own count also goes from 0 to 1 and stays there on the second
// lookup.
TEST_F(ManagersTest, AccessorsWithInitRunItOnEveryFindOnly) {
    auto* summary = world_->CreateObject("S1")->AddComponent<Root::ROOT_SummaryManager>();
    Root::Reach<Root::ROOT_SummaryManager>();
    Root::Reach<Root::ROOT_SummaryManager>();
    EXPECT_EQ(summary->initCount, 1);
    world_->Destroy(summary->gameObject());
    Steps(1);
    auto* renewed = world_->CreateObject("S2")->AddComponent<Root::ROOT_SummaryManager>();
    EXPECT_EQ(Root::Reach<Root::ROOT_SummaryManager>(), renewed);
    Root::Reach<Root::ROOT_SummaryManager>();
    EXPECT_EQ(renewed->initCount, 1);
}

TEST_F(ManagersTest, AMissHoldsUntilTheWorldChanges) {
    EXPECT_EQ(Root::Reach<Root::ROOT_UIManager>(), nullptr);
    // The second lookup repeats the miss with nothing changed in between, so a remembered miss has
    // to give null as well.
    EXPECT_EQ(Root::Reach<Root::ROOT_UIManager>(), nullptr);
    // Appearing under an inactive parent does not make it findable; activating it does.
    engine::GameObject* holder = world_->CreateObject("Holder");
    holder->SetActive(false);
    auto* manager = world_->CreateObject("UI", holder)->AddComponent<Root::ROOT_UIManager>();
    EXPECT_EQ(Root::Reach<Root::ROOT_UIManager>(), nullptr);
    // Activation creates no object and adds no component, yet it has to end the remembered miss
    // just as a creation would.
    holder->SetActive(true);
    EXPECT_EQ(Root::Reach<Root::ROOT_UIManager>(), manager);
}

TEST_F(ManagersTest, AMissInOneWorldIsNotAMissInTheNext) {
    EXPECT_EQ(Root::Reach<Root::ROOT_UIManager>(), nullptr);
    // The next world may well sit at the same address, with as few changes made.
    world_.reset();
    world_ = std::make_unique<engine::World>();
    auto* manager = world_->CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
    EXPECT_EQ(Root::Reach<Root::ROOT_UIManager>(), manager);
}

// With no world at all the lookup has to answer null instead of failing.
TEST_F(ManagersTest, NoneWithoutAWorld) {
    world_.reset();
    EXPECT_EQ(Root::Reach<Root::ROOT_UIManager>(), nullptr);
}

// Each accessor answers the one manager of its kind, and none once it is gone.
TEST_F(ManagersTest, EveryAccessorFindsItsOwnManager) {
    struct Accessor {
        const char* name;
        std::function<engine::Component*(engine::GameObject*)> add;
        std::function<engine::Component*()> find;
    };
    // The lambdas hide the manager type behind engine::Component, so one loop can compare plain
    // pointers for all of them. A new row needs the same type in both of its lambdas.
    const std::vector<Accessor> accessors = {
        {"LevelLauncher", [](engine::GameObject* o) { return o->AddComponent<Root::ROOT_LevelLauncher>(); },
         [] { return Root::Reach<Root::ROOT_LevelLauncher>(); }},
        {"TimeManager", [](engine::GameObject* o) { return o->AddComponent<Root::ROOT_TimeManager>(); },
         [] { return Root::Reach<Root::ROOT_TimeManager>(); }},
        {"LanguageManager", [](engine::GameObject* o) { return o->AddComponent<Root::ROOT_LanguageManager>(); },
         [] { return Root::Reach<Root::ROOT_LanguageManager>(); }},
        {"InputManager", [](engine::GameObject* o) { return o->AddComponent<Root::InputManager>(); },
         [] { return Root::Reach<Root::InputManager>(); }},
        {"AudioManager", [](engine::GameObject* o) { return o->AddComponent<Root::ROOT_AudioManager>(); },
         [] { return Root::Reach<Root::ROOT_AudioManager>(); }},
        {"TutorialManager", [](engine::GameObject* o) { return o->AddComponent<Root::ROOT_TutorialManager>(); },
         [] { return Root::Reach<Root::ROOT_TutorialManager>(); }},
        {"BalanceManager", [](engine::GameObject* o) { return o->AddComponent<Root::ROOT_BalanceManager>(); },
         [] { return Root::Reach<Root::ROOT_BalanceManager>(); }},
    };
    for (const Accessor& a : accessors) {
        SCOPED_TRACE(a.name);
        // This miss comes before the manager exists, so the find below also shows that adding the
        // component ends a remembered miss.
        EXPECT_EQ(a.find(), nullptr);
        engine::GameObject* object = world_->CreateObject(a.name);
        engine::Component* manager = a.add(object);
        EXPECT_EQ(a.find(), manager);
        world_->Destroy(object);
        EXPECT_EQ(a.find(), nullptr);
    }
}

}  // namespace
