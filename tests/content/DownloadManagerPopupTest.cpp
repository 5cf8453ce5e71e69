#include <gtest/gtest.h>

#include "BundleTestSupport.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/ConfirmationPopup.h"
#include "ui/DownloadManagerPopup.h"

namespace content_test {
namespace {

using Root::DownloadManagerPopup;

TEST(DownloadManagerPopup, TheProgressTextReadsMegabytesAndTheBarNeverMovesBack) {
    RoutineHost host;
    DownloadManagerPopup* popup = DownloadManagerPopup::Create();
    popup->Open(0, true, "ui_please_wait", "ui_downloading_assets_body");
    EXPECT_FALSE(popup->_downloadProgressText->gameObject()->ActiveSelf()) << "hidden until the target is known";
    popup->SetTargetProgress(50);
    EXPECT_EQ(popup->_downloadProgressText->text, "0 / 50 MB");

    const std::pair<float, const char*> steps[] = {{0.25f, "12.5 / 50 MB"}, {0.1f, "12.5 / 50 MB"}, {0.3334f, "16.67 / 50 MB"}};
    for (const auto& [progress, text] : steps) {
        SCOPED_TRACE(progress);
        popup->SetProgress(progress, false);
        EXPECT_EQ(popup->_downloadProgressText->text, text);
    }
    EXPECT_FLOAT_EQ(popup->progressSlider->Value(), 0.3334f);
    popup->SetProgress(0.1f, true);
    EXPECT_FLOAT_EQ(popup->progressSlider->Value(), 0.1f) << "a forced value moves it back";
    EXPECT_EQ(popup->_header->text, "ui_please_wait");
}

TEST(DownloadManagerPopup, TheBackKeyPassesOnWhileThereAreNoButtons) {
    RoutineHost host;
    DownloadManagerPopup* popup = DownloadManagerPopup::Create();
    popup->Open(0, true, "h", "m");
    bool handled = true;
    popup->Escape(handled);
    EXPECT_FALSE(handled);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->acceptButton->gameObject()->ActiveSelf());

    popup->Open(0, false, "h", "m");
    handled = false;
    popup->Escape(handled);
    EXPECT_TRUE(handled);
    EXPECT_FALSE(popup->IsOpen());
}

TEST(DownloadManagerPopup, AcceptClosesAndCancelStaysOpenBothTellingTheHub) {
    BundleWorld world("download_popup_buttons");
    std::vector<bool> cancelled;
    world.hub->DownloadPopupClosed.Add(
        [&cancelled](const std::string& type, const std::string&, bool c) { if (type == "progress") cancelled.push_back(c); });
    DownloadManagerPopup* popup = DownloadManagerPopup::Create();
    popup->Open(0, false, "h", "m");
    popup->declineButton->Press();
    EXPECT_TRUE(popup->IsOpen());
    popup->acceptButton->Press();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(cancelled, (std::vector<bool>{true, false}));
}

TEST(ConfirmationPopup, TheOneButtonFormRunsItsActionOnceAndCloses) {
    RoutineHost host;
    Root::ConfirmationPopup* popup = Root::ConfirmationPopup::Create();
    int runs = 0;
    popup->Open([&runs] { ++runs; }, "title", "<size=30>text</size>", "ok", true, false);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->title->text, "title");
    EXPECT_EQ(popup->description->text, "<size=30>text</size>");
    EXPECT_EQ(popup->confirmText->text, "ok");
    popup->confirmButton->Press();
    popup->OnConfirm();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(popup->IsOpen());

    popup->Open(nullptr, "t", "m", "ok", true, false);
    popup->confirmButton->Press();  // no action: nothing to run, and nothing fails
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
}  // namespace content_test
