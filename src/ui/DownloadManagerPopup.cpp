/*
 * Builds and drives a popup with a progress bar, a megabyte text and two buttons. Create makes the
 * objects, stores them in the popup's fields and runs Init, which connects the buttons. Open
 * resets the bar and hides the megabyte text; SetTargetProgress brings the text back once the
 * total is known, and SetProgress then keeps bar and text in step. While open, the popup can be
 * moved under the tutorial bubbles' parent, and Close returns it to the parent noted in Init.
 */
#include "ui/DownloadManagerPopup.h"

#include <algorithm>
#include <cmath>

#include "content/ROOT_DownloadManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/MessageCanvas.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

std::string ConnectionTypeNow() {
    const ROOT_DownloadManager* downloads = Reach<ROOT_DownloadManager>();
    // Without a download manager the event still gets a connection type, "none".
    return downloads ? downloads->ConnectionType() : "none";
}

}  // namespace

DownloadManagerPopup* DownloadManagerPopup::Create() {
    MessageCanvasStyle style;
    style.anchorMin = {0.2f, 0.25f};
    style.anchorMax = {0.8f, 0.75f};
    style.fontSize = 32;
    engine::GameObject* root = BuildMessageCanvas("DownloadManagerPopup", "", style);
    DownloadManagerPopup* popup = root->AddComponent<DownloadManagerPopup>();
    // The rows are stacked by their vertical anchors: header 0.64 to 0.72, message 0.52 to 0.62,
    // bar 0.44 to 0.48, text 0.37 to 0.43, buttons 0.28 to 0.35. A row that grows must stay clear
    // of its neighbours.
    popup->_header.Reset(AddCanvasText(root, "Header", {0.2f, 0.64f}, {0.8f, 0.72f}, 40));
    if (engine::GameObject* message = root->Find("Message")) {
        // The message sits above the bar, not across the whole band.
        engine::RectTransform* rect = message->GetRectTransform();
        rect->SetAnchorMin({0.2f, 0.52f});
        rect->SetAnchorMax({0.8f, 0.62f});
        popup->_downloadMessage.Reset(message->GetComponent<engine::Text>());
    }

    engine::World& world = root->GetWorld();
    engine::GameObject* bar = world.CreateObject("ProgressSlider", root, true);
    bar->GetRectTransform()->SetAnchorMin({0.25f, 0.44f});
    bar->GetRectTransform()->SetAnchorMax({0.75f, 0.48f});
    // With no size delta the rectangle is exactly the area between its anchors.
    bar->GetRectTransform()->SetSizeDelta({0, 0});
    bar->AddComponent<engine::Image>()->color = engine::Color{0.15f, 0.15f, 0.15f, 1};
    engine::GameObject* fillArea = world.CreateObject("FillArea", bar, true);
    fillArea->GetRectTransform()->SetAnchorMin({0, 0});
    fillArea->GetRectTransform()->SetAnchorMax({1, 1});
    fillArea->GetRectTransform()->SetSizeDelta({0, 0});
    engine::GameObject* fill = world.CreateObject("Fill", fillArea, true);
    fill->GetRectTransform()->SetSizeDelta({0, 0});
    // The slider sets only the fill's width; its height spans the bar.
    fill->GetRectTransform()->SetAnchorMin({0, 0});
    fill->GetRectTransform()->SetAnchorMax({0, 1});
    fill->AddComponent<engine::Image>()->color = engine::Color{0.3f, 0.75f, 0.35f, 1};
    engine::Slider* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect.Reset(fill->GetRectTransform());
    // The bar only displays progress; the player must not be able to drag it.
    slider->interactable = false;
    popup->progressSlider.Reset(slider);

    popup->_downloadProgressText.Reset(AddCanvasText(root, "ProgressText", {0.25f, 0.37f}, {0.75f, 0.43f}, 28));
    popup->declineButton.Reset(AddCanvasButton(root, "DeclineButton", "X", {0.26f, 0.28f}, {0.42f, 0.35f}));
    popup->acceptButton.Reset(AddCanvasButton(root, "AcceptButton", "OK", {0.58f, 0.28f}, {0.74f, 0.35f}));
    // Runs last, because Init reads the slider and button fields and silently skips those that are
    // not set.
    popup->Init();
    return popup;
}

void DownloadManagerPopup::Init() {
    engine::GameObject* parent = gameObject()->Parent();
    // Noted before SetOnTop can move the popup, so that Close knows where to put it back.
    _originalParent.Reset(parent);
    if (engine::Slider* slider = progressSlider.Get()) slider->SetValueWithoutNotify(0);
    if (engine::Button* b = declineButton.Get()) b->onClick.Add(this, [this] { OnCancel(); });
    if (engine::Button* b = acceptButton.Get()) b->onClick.Add(this, [this] { OnAccept(); });
    Popup::Init();
}

void DownloadManagerPopup::Open(float currentProgress, bool disableClosing, const std::string& header,
                                const std::string& message) {
    if (engine::Text* t = _header.Get()) t->text = header;
    if (engine::Text* t = _downloadMessage.Get()) t->text = message;
    // Hidden before SetProgress runs, which writes the text only while it is active. Otherwise a
    // reopened popup would show amounts based on the previous download's total.
    if (engine::Text* t = _downloadProgressText.Get()) t->gameObject()->SetActive(false);
    // Forced, so that a popup reopened after a finished download can start again from a lower
    // value.
    SetProgress(currentProgress, true);
    SetOnTop();
    Popup::Open();
    for (engine::Button* b : {declineButton.Get(), acceptButton.Get()})
        if (b) b->gameObject()->SetActive(!disableClosing);
}

namespace {
// Megabytes to two decimals: a pack's size is a sum of floats, which a plain print shows as
// 0.17999999.
std::string Megabytes(double value) { return StringExtension::NumberText(std::round(value * 100.0) / 100.0); }
}  // namespace

// Without forceValue the larger of the old and new value wins: a bar at 0.5 given 0.4 stays at
// 0.5. The text is computed from the value read back from the slider, so it agrees with the bar:
// 0.25 of a 12 MB target is shown as 3 of 12. Without a slider the text is left alone too.
void DownloadManagerPopup::SetProgress(float percent, bool forceValue) {
    engine::Slider* slider = progressSlider.Get();
    if (!slider) return;
    const float value = forceValue ? percent : std::max(slider->Value(), percent);
    slider->SetValue(value);
    engine::Text* text = _downloadProgressText.Get();
    if (text && text->gameObject()->ActiveSelf()) {
        text->text = Megabytes(static_cast<double>(slider->Value()) * _targetProgress) + " / " + Megabytes(_targetProgress) + " MB";
    }
}

// Shows the text and writes it at once, without waiting for the next SetProgress. The total is
// stored first, so it is kept even when there is no text; a missing slider counts as progress 0.
void DownloadManagerPopup::SetTargetProgress(float absoluteValue) {
    _targetProgress = absoluteValue;
    engine::Text* text = _downloadProgressText.Get();
    if (!text) return;
    text->gameObject()->SetActive(true);
    const float value = progressSlider.Get() ? progressSlider->Value() : 0.0f;
    text->text = Megabytes(static_cast<double>(value) * absoluteValue) + " / " + Megabytes(absoluteValue) + " MB";
}

void DownloadManagerPopup::OnAccept() {
    // The event is reported before the popup closes; without an event manager it just closes.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnDownloadPopupClosed("progress", ConnectionTypeNow(), false);
    Close();
}

void DownloadManagerPopup::OnCancel() {
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnDownloadPopupClosed("progress", ConnectionTypeNow(), true);
}

void DownloadManagerPopup::SetOnTop() {
    Popup::SetOnTop();
    // First under the tutorial bubbles' parent, so the bubbles stay above it.
    const ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    engine::GameObject* bubbles = ui ? ui->UITutorialBubbleCanvas.Get() : nullptr;
    // Without a bubble canvas the popup stays under its present parent.
    if (!bubbles) return;
    gameObject()->SetParent(bubbles->Parent(), false);
    gameObject()->SetAsFirstSibling();
    // Out of the screen's root it is no longer sized by its own canvas: it covers its new parent,
    // or its panel, text and bar shrink to a point.
    if (engine::RectTransform* rect = gameObject()->GetRectTransform()) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
}

void DownloadManagerPopup::Close() {
    Popup::Close();
    engine::GameObject* parent = _originalParent.Get();
    // Undoes the move made by SetOnTop; a null parent makes the popup a root object again.
    if (gameObject()->Parent() != parent) gameObject()->SetParent(parent, false);
}

// Open hides the accept button when closing is disabled, so the button's state tells whether
// Escape may act. When it is hidden, the key is reported as not handled and the popup's base class
// is not asked.
void DownloadManagerPopup::Escape(bool& escapeHandled) {
    engine::Button* accept = acceptButton.Get();
    if (accept && accept->gameObject()->ActiveSelf()) {
        Popup::Escape(escapeHandled);
        return;
    }
    escapeHandled = false;
}

}  // namespace Root
