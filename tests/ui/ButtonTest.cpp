/*
 * Drives a button in a small world and checks how it passes on clicks, shows its selection frame
 * and tracks a held pointer. Handlers on the button and on the event hub append to one list, so a
 * single comparison proves both which of them ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ROOT_EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace {

class RootButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        hub_ = world_.CreateObject("EventManager")->AddComponent<Root::ROOT_EventManager>();
        engine::GameObject* object = world_.CreateObject("Play", nullptr, true);
        button_ = object->AddComponent<Root::Button>();
        frame_ = world_.CreateObject("Frame", object, true)->AddComponent<Root::Image>();
        button_->selectionFrame.Reset(frame_);
        // Both handlers write to the fixture's list, which is how a test can tell that onClick ran
        // before the hub was told.
        hub_->ButtonClick.Add(hub_, [this](Root::Button* b) { heard_.push_back("hub:" + b->gameObject()->Name()); });
        button_->onClick.Add([this] { heard_.push_back("onClick"); });
    }

    engine::World world_;
    Root::ROOT_EventManager* hub_ = nullptr;
    Root::Button* button_ = nullptr;
    Root::Image* frame_ = nullptr;
    std::vector<std::string> heard_;
};

TEST_F(RootButtonTest, AClickRunsItsHandlersThenTellsTheHub) {
    button_->Press();
    EXPECT_EQ(heard_, (std::vector<std::string>{"onClick", "hub:Play"}));
    heard_.clear();
    button_->interactable = false;
    button_->Press();
    EXPECT_TRUE(heard_.empty()) << "a button that cannot be clicked tells nobody";
}

TEST_F(RootButtonTest, TheSelectionFrameShowsOnlyWhileSelected) {
    // The first step lets the button start, and that hides the frame; without it the check below
    // would come too early.
    world_.Step(0.1f);
    EXPECT_FALSE(frame_->gameObject()->ActiveSelf()) << "hidden when the button starts";
    engine::BaseEventData e;
    button_->OnSelect(e);
    EXPECT_TRUE(frame_->gameObject()->ActiveSelf());
    button_->OnDeselect(e);
    EXPECT_FALSE(frame_->gameObject()->ActiveSelf());
}

TEST_F(RootButtonTest, IsDownFollowsThePointer) {
    engine::PointerEventData e;
    button_->OnPointerDown(e);
    EXPECT_TRUE(button_->IsDown());
    // Leaving the button ends the press although no pointer-up has arrived.
    button_->OnPointerExit(e);
    EXPECT_FALSE(button_->IsDown());
    button_->OnPointerDown(e);
    button_->OnPointerUp(e);
    EXPECT_FALSE(button_->IsDown());
}

}  // namespace
