/*
 * Checks the cached manager lookups: a found manager is kept while it lives, and a miss is kept
 * until the world changes. The tests move, destroy and activate objects between calls and watch
 * when the answer changes. A world of its own per test matters, because both finds and misses
 * belong to the current world.
 */
#include "CoreTestSupport.h"
#include "core/boot/Managers.h"
#include "screens/ROOT_SummaryManager.h"
#include "ui/ROOT_UIManager.h"

namespace {

using coretest::CoreFixture;
using Root::Managers;

class ManagersTest : public CoreFixture {};

TEST_F(ManagersTest, FindsOnceAndAgainAfterTheKeptOneIsGone) {
    auto* first = world_->CreateObject("UI1")->AddComponent<Root::ROOT_UIManager>();
    EXPECT_EQ(Managers::UIManager(), first);
    // A new search would now meet `second` first; the cache still answers `first`.
    auto* secondObject = world_->CreateObject("UI2");
    auto* second = secondObject->AddComponent<Root::ROOT_UIManager>();
    secondObject->GetTransform();
    secondObject->SetAsFirstSibling();
    EXPECT_EQ(Managers::UIManager(), first);
    // No step follows, so the kept pointer must stop counting as soon as its object is destroyed,
    // not at the end of a frame.
    world_->Destroy(first->gameObject());
    EXPECT_EQ(Managers::UIManager(), second);
    world_->Destroy(secondObject);
    EXPECT_EQ(Managers::UIManager(), nullptr);
}

TEST_F(ManagersTest, AccessorsWithInitRunItOnEveryFindOnly) {
    auto* summary = world_->CreateObject("S1")->AddComponent<Root::ROOT_SummaryManager>();
    Managers::SummaryManager();
    Managers::SummaryManager();
    // Two calls, one Init: the second was answered from the cache.
    EXPECT_EQ(summary->initCount, 1);
    world_->Destroy(summary->gameObject());
    Steps(1);
    auto* renewed = world_->CreateObject("S2")->AddComponent<Root::ROOT_SummaryManager>();
    EXPECT_EQ(Managers::SummaryManager(), renewed);
    Managers::SummaryManager();
    // The new manager is a new find and gets its own single Init.
    EXPECT_EQ(renewed->initCount, 1);
}

TEST_F(ManagersTest, AMissHoldsUntilTheWorldChanges) {
    EXPECT_EQ(Managers::UIManager(), nullptr);
    EXPECT_EQ(Managers::UIManager(), nullptr);
    // Appearing under an inactive parent does not make it findable; activating it does.
    engine::GameObject* holder = world_->CreateObject("Holder");
    holder->SetActive(false);
    auto* manager = world_->CreateObject("UI", holder)->AddComponent<Root::ROOT_UIManager>();
    // Asked again while the parent is inactive, so a fresh miss is on record when the activation
    // below has to undo it.
    EXPECT_EQ(Managers::UIManager(), nullptr);
    holder->SetActive(true);
    EXPECT_EQ(Managers::UIManager(), manager);
}

TEST_F(ManagersTest, AMissInOneWorldIsNotAMissInTheNext) {
    EXPECT_EQ(Managers::UIManager(), nullptr);
    // The next world may well sit at the same address, with as few changes made.
    world_.reset();
    world_ = std::make_unique<engine::World>();
    auto* manager = world_->CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
    EXPECT_EQ(Managers::UIManager(), manager);
}

TEST_F(ManagersTest, NoneWithoutAWorld) {
    world_.reset();
    // Without a world the accessor answers null and does not fail.
    EXPECT_EQ(Managers::UIManager(), nullptr);
}

}  // namespace
