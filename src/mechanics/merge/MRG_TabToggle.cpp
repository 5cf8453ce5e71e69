/*
 * Links a diary tab to its page and its notification badge. Once the fields are loaded, a handler
 * on the toggle shows or hides the page with each change. The badge is switched through the UI
 * manager, and its corners are tested against the scroll strip to tell whether it is in view.
 */
#include "mechanics/merge/MRG_TabToggle.h"

#include <algorithm>

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "mechanics/merge/MRG_DiaryPopup.h"
#include "mechanics/merge/MRG_TabContent.h"
#include "ui/Notification.h"
#include "ui/ROOT_UIManager.h"

namespace Merge {

bool MRG_TabToggle::IsNotificationActive() const {
    const Root::Notification* badge = Notification.Get();
    const engine::GameObject* label = badge ? badge->label.Get() : nullptr;
    // Looks at the label's own switch, so a label under a hidden parent can still count as active.
    return label && label->ActiveSelf();
}

bool MRG_TabToggle::IsAnyNotificationCornerVisible() const {
    const engine::RectTransform* badge = RectTransformNotification.Get();
    const MRG_DiaryPopup* popup = GetGameObject().GetComponentInParent<MRG_DiaryPopup>(true);
    engine::ScrollRect* strip = popup ? popup->ScrollRect.Get() : nullptr;
    if (!badge || !strip) return false;
    const engine::RectTransform* view = strip->viewport.Get();
    // A strip without a viewport is measured by its own rectangle.
    if (!view) view = strip->GetGameObject().GetRectTransform();
    if (!view) return false;
    // Both in the canvas's world plane: the strip does not turn, so its corners bound it.
    const auto corners = view->WorldCorners();
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const engine::Vec2& c : corners) {
        left = std::min(left, c.x), right = std::max(right, c.x);
        bottom = std::min(bottom, c.y), top = std::max(top, c.y);
    }
    // Edges count as inside. With a strip from x 0 to 100, a badge from 95 to 115 at a fitting
    // height has its left corners in view; one from 101 to 121 has none.
    for (const engine::Vec2& c : badge->WorldCorners())
        if (c.x >= left && c.x <= right && c.y >= bottom && c.y <= top) return true;
    return false;
}

void MRG_TabToggle::HandleNotification(bool isActive) {
    engine::Toggle* toggle = Toggle.Get();
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    if (!ui) return;
    ui->HandleButtonNotification(toggle ? &toggle->GetGameObject() : gameObject(), Notification.Get(), isActive);
}

void MRG_TabToggle::OnFieldsLoaded() { WireTabContent(); }

void MRG_TabToggle::WireTabContent() {
    engine::Toggle* toggle = Toggle.Get();
    // Wiring the same toggle again would add a second handler, so a repeated call does nothing.
    if (!toggle || toggle == wired_.Get()) return;
    // The old handler must go before shown_ is overwritten below, as shown_ is what identifies it.
    if (engine::Toggle* old = wired_.Get()) old->onValueChanged.Remove(shown_);
    wired_.Reset(toggle);
    // The page is fetched at each change, so TabContent may be set after wiring. Adding the
    // handler does not itself show or hide the page.
    shown_ = toggle->onValueChanged.Add(this, [this](bool on) {
        if (MRG_TabContent* page = TabContent.Get()) page->GetGameObject().SetActive(on);
    });
}

}  // namespace Merge
