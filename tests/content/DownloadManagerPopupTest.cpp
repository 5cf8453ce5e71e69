/*
 * Drives the download and confirmation popups directly, by their buttons and through the download
 * views, and checks their texts, bar, open state and place in the object tree. Create takes no
 * world, so each test sets up its host or bundle world before it makes a popup. A download popup
 * is opened first, then given its target in megabytes, then its progress as a fraction of that
 * target; the text and the bar both follow from those two numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BundleTestSupport.h"
#include "core/StringExtension.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/ConfirmationPopup.h"
#include "ui/DownloadManagerPopup.h"
#include "ui/DownloadViews.h"
#include "ui/LoadingDim.h"
#include "ui/ROOT_UIManager.h"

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

    // The text is the fraction times the target, to two decimals at most: 0.25 * 50 gives 12.5.
    // The 0.1 after it would read 5, but an unforced lower value is ignored and 12.5 stays. 0.3334
    // * 50 = 16.67 is higher again, so it is taken.
    const std::pair<float, const char*> steps[] = {{0.25f, "12.5 / 50 MB"}, {0.1f, "12.5 / 50 MB"}, {0.3334f, "16.67 / 50 MB"}};
    for (const auto& [progress, text] : steps) {
        SCOPED_TRACE(progress);
        popup->SetProgress(progress, false);
        EXPECT_EQ(popup->_downloadProgressText->text, text);
    }
    // The slider holds the fraction itself, not the megabytes.
    EXPECT_FLOAT_EQ(popup->progressSlider->Value(), 0.3334f);
    popup->SetProgress(0.1f, true);
    EXPECT_FLOAT_EQ(popup->progressSlider->Value(), 0.1f) << "a forced value moves it back";
    EXPECT_EQ(popup->_header->text, "ui_please_wait");
}

// A pack's size is the sum of its files' sizes in floats.
TEST(DownloadManagerPopup, APacksSizeSummedInFloatsReadsToTwoDecimals) {
    RoutineHost host;
    DownloadManagerPopup* popup = DownloadManagerPopup::Create();
    popup->Open(0, true, "h", "m");
    // The closest float below 0.18f. The assert pins its full text, which shows that the popup
    // does its own rounding and does not print the raw number.
    const float size = std::nextafter(0.18f, 0.0f);  // as a sum of three files' sizes came out
    ASSERT_EQ(Root::StringExtension::NumberText(size), "0.17999999");
    popup->SetTargetProgress(size);
    EXPECT_EQ(popup->_downloadProgressText->text, "0 / 0.18 MB");
    // Half of the unrounded size is just under 0.09, and it too has to round up to the short form.
    popup->SetProgress(0.5f, false);
    EXPECT_EQ(popup->_downloadProgressText->text, "0.09 / 0.18 MB");
}

TEST(DownloadManagerPopup, TheBackKeyPassesOnWhileThereAreNoButtons) {
    RoutineHost host;
    DownloadManagerPopup* popup = DownloadManagerPopup::Create();
    popup->Open(0, true, "h", "m");
    // The flag starts as the opposite of the expected result, here and in the second half, so each
    // check proves that Escape wrote it.
    bool handled = true;
    popup->Escape(handled);
    EXPECT_FALSE(handled);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->acceptButton->gameObject()->ActiveSelf());

    // Opened again without closing first. The second argument decides on the buttons: with false
    // they are there, and Escape now closes the popup and takes the key.
    popup->Open(0, false, "h", "m");
    handled = false;
    popup->Escape(handled);
    EXPECT_TRUE(handled);
    EXPECT_FALSE(popup->IsOpen());
}

TEST(DownloadManagerPopup, AcceptClosesAndCancelStaysOpenBothTellingTheHub) {
    BundleWorld world("download_popup_buttons");
    std::vector<bool> cancelled;
    // The hub's event carries the popup's type, so other popups' closings are filtered out; the
    // last argument tells whether it was cancelled.
    world.hub->DownloadPopupClosed.Add(
        [&cancelled](const std::string& type, const std::string&, bool c) { if (type == "progress") cancelled.push_back(c); });
    DownloadManagerPopup* popup = DownloadManagerPopup::Create();
    popup->Open(0, false, "h", "m");
    popup->declineButton->Press();
    EXPECT_TRUE(popup->IsOpen());
    popup->acceptButton->Press();
    EXPECT_FALSE(popup->IsOpen());
    // One entry for each press, in order: decline gave true and accept gave false. Closing on
    // accept adds no further entry.
    EXPECT_EQ(cancelled, (std::vector<bool>{true, false}));
}

// On top it moves under the tutorial bubbles' parent: there it covers that parent, as it
// covered the screen, and not a point in its middle; its bar fills as high as the bar is.
TEST(DownloadManagerPopup, OnTopItCoversTheBubblesParentShowsItsFillAndGoesBackWhenClosed) {
    RoutineHost host;
    // The popup reaches the overlay through the UI manager's bubble canvas, so the manager and
    // that canvas must be in place before Open.
    auto* ui = host.World().CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
    engine::GameObject* overlay = host.World().CreateObject("Overlay", nullptr, true);
    overlay->AddComponent<engine::Canvas>();
    engine::GameObject* bubbles = host.World().CreateObject("UITutorialBubbleCanvas", overlay, true);
    ui->UITutorialBubbleCanvas.Reset(bubbles);
    DownloadManagerPopup* popup = DownloadManagerPopup::Create();
    // Read before Open, which moves the popup. Close has to put it back under this parent.
    engine::GameObject* original = popup->gameObject()->Parent();

    popup->Open(0, true, "h", "m");
    ASSERT_EQ(popup->gameObject()->Parent(), overlay);
    EXPECT_EQ(overlay->Child(0), popup->gameObject()) << "below the bubbles";
    const engine::RectTransform* rect = popup->gameObject()->GetRectTransform();
    const engine::Vec2 size = rect->Size(), parentSize = overlay->GetRectTransform()->Size();
    // Without this, the two comparisons below would also pass if both sizes were zero.
    EXPECT_GT(parentSize.x, 0);
    EXPECT_FLOAT_EQ(size.x, parentSize.x);
    EXPECT_FLOAT_EQ(size.y, parentSize.y);
    const engine::Vec2 bar = popup->progressSlider->gameObject()->GetRectTransform()->Size();
    EXPECT_GT(bar.x, 0) << "the bar has a width";
    popup->SetProgress(0.25f, false);
    // Measured after SetProgress, which resizes the fill: a bar 400 wide would show a fill of 100
    // at 0.25.
    const engine::Vec2 fill = popup->progressSlider->fillRect->Size();
    EXPECT_FLOAT_EQ(fill.x, bar.x / 4) << "a quarter of the bar is filled";
    EXPECT_FLOAT_EQ(fill.y, bar.y) << "the fill is as high as the bar";

    popup->Close();
    EXPECT_EQ(popup->gameObject()->Parent(), original);
}

TEST(ConfirmationPopup, TheOneButtonFormRunsItsActionOnceAndCloses) {
    RoutineHost host;
    Root::ConfirmationPopup* popup = Root::ConfirmationPopup::Create();
    int runs = 0;
    popup->Open([&runs] { ++runs; }, "title", "<size=30>text</size>", "ok", engine::Sprite{}, true, false);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->titleText->text, "title");
    // The size tag must reach the text component unchanged.
    EXPECT_EQ(popup->descriptionText->text, "<size=30>text</size>");
    EXPECT_EQ(popup->okText->text, "ok");
    popup->confirmButton->Press();
    // The press has already run the action and closed the popup. A second confirmation reaching
    // the closed popup must not run the action again.
    popup->OnConfirm();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(popup->IsOpen());

    // The same popup is used again, so nothing of the first action may be left: with no action
    // given, runs must not be touched.
    popup->Open(nullptr, "t", "m", "ok", engine::Sprite{}, true, false);
    popup->confirmButton->Press();  // no action: nothing to run, and nothing fails
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
}  // namespace content_test

namespace content_test {
namespace {

// The UI's side of downloads: the popups are made once, on first use, and kept by the UI
// manager; the dim is the UI manager's own.
TEST(DownloadViews, MakeEachPopupOnceAndDriveTheUIManagersDim) {
    RoutineHost host;
    auto* ui = host.World().CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
    engine::GameObject* dimObject = host.World().CreateObject("LoadingDim", nullptr, true);
    auto* dim = dimObject->AddComponent<Root::LoadingDim>();
    // The dim's message text is wired by hand, since the message set through the views further
    // down is read back from it.
    dim->message.Reset(dimObject->AddComponent<engine::Text>());
    ui->loadingDim.Reset(dim);
    Root::DownloadViews views;

    views.OpenDownloadPopup(0, true, "h", "m");
    // Read only after the first open, because that call is what makes the popup.
    DownloadManagerPopup* popup = ui->downloadPopup.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    views.SetDownloadPopupTargetProgress(8);
    // 0.5 of the target of 8 gives the 4 in the text, so both calls reached the popup kept by the
    // manager.
    views.SetDownloadPopupProgress(0.5f, false);
    EXPECT_EQ(popup->_downloadProgressText->text, "4 / 8 MB");
    views.CloseDownloadPopup();
    EXPECT_FALSE(popup->IsOpen());
    // Closing keeps the object, so opening again must find the same pointer and not make a second
    // popup.
    views.OpenDownloadPopup(0, true, "h", "m");
    EXPECT_EQ(ui->downloadPopup.Get(), popup) << "the same popup again";

    views.OpenConfirmationPopup(nullptr, "t", "text", "ok", true, false);
    Root::ConfirmationPopup* confirmation = ui->confirmationPopup.Get();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(confirmation->IsOpen());
    EXPECT_EQ(confirmation->descriptionText->text, "text");

    views.SetLoadingDim(true, "");
    EXPECT_TRUE(dimObject->ActiveSelf());
    // The dim is already showing with an empty message; this changes the text alone, as a running
    // download would.
    views.SetLoadingDimMessage("Downloading assets... 1 / 2MB");
    EXPECT_EQ(dim->message->text, "Downloading assets... 1 / 2MB");
    views.SetLoadingDim(false, "");
    EXPECT_FALSE(dimObject->ActiveSelf());
}

}  // namespace
}  // namespace content_test
