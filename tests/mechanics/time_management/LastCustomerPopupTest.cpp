/*
 * Drives the last-customer banner through the methods its clip calls by name, and through opening,
 * the back key and closing. Set-up initialises the popup on a canvas object and steps one frame
 * before a test touches it. The sound test picks which marker has a clip, triggers the popup, then
 * counts what played.
 */
#include <gtest/gtest.h>

#include "PopupSoundFixture.h"
#include "engine/ui/Canvas.h"
#include "mechanics/time_management/guidance/LastCustomerPopup.h"

namespace {

using Root::UISoundMarker;
using TimeManagement::LastCustomerPopup;

class LastCustomerPopupTest : public tmpopups::PopupSoundFixture {
protected:
    void SetUp() override {
        PopupSoundFixture::SetUp();
        engine::GameObject* object = Ui("LastCustomerPopup", nullptr);
        object->AddComponent<engine::Canvas>();
        popup_ = object->AddComponent<LastCustomerPopup>();
        popup_->Init();
        world_->Step(1.0f / 60.0f);
    }
    LastCustomerPopup* popup_ = nullptr;
};

TEST_F(LastCustomerPopupTest, ItsClipPlaysTheLastCustomerSound) {
    Sounding({UISoundMarker::lastCustomer});
    ASSERT_TRUE(tmpopups::Call(*popup_->gameObject(), "PlayLastCustomerSound"));
    EXPECT_EQ(Played(), 1u);
    // Another marker's clip is not what it plays.
    Sounding({UISoundMarker::summaryCritter});
    // Expecting 0 also shows that the first play is not carried into this count.
    popup_->PlayLastCustomerSound();
    EXPECT_EQ(Played(), 0u);
}

TEST_F(LastCustomerPopupTest, TheBackKeyLeavesItOpen) {
    popup_->Open();
    ASSERT_TRUE(popup_->IsOpen());
    // Starts as true so that the popup's own write of false can be seen.
    bool handled = true;
    popup_->Escape(handled);
    EXPECT_FALSE(handled);
    EXPECT_TRUE(popup_->IsOpen());
}

// The banner leaves by its own clip: the clip's "Close" closes it, once, as a close would.
TEST_F(LastCustomerPopupTest, ItsClipClosesIt) {
    ASSERT_TRUE(tmpopups::Call(*popup_->gameObject(), "Close")) << "closed before it was opened";
    EXPECT_FALSE(popup_->IsOpen());
    popup_->Open();
    ASSERT_TRUE(popup_->IsOpen());
    ASSERT_TRUE(tmpopups::Call(*popup_->gameObject(), "Close"));
    // The closing gets one frame to finish, after which the popup is neither open nor still
    // closing.
    world_->Step(1.0f / 60.0f);
    EXPECT_FALSE(popup_->IsOpen());
    EXPECT_FALSE(popup_->IsClosing());
}

}  // namespace
