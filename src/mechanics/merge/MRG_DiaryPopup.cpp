/*
 * Shows the diary as a strip of tabs, with a page of panels per tab, and scrolls the strip by two
 * arrow buttons. The diary manager fills it through AddTab and empties it through ClearTabs; tabs_
 * holds weak pointers under the hierarchy's name, so a tab destroyed elsewhere reads as null. A
 * tab's toggle leads to OnToggleClick, which makes it the actual tab, and Open centres that tab
 * once the layout has settled. Scrolling the strip recounts the badges out of view and marks the
 * arrow on their side.
 */
#include "mechanics/merge/MRG_DiaryPopup.h"

#include <cctype>
#include <cmath>

#include "core/Extensions.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RichText.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "mechanics/merge/MRG_DiaryManager.h"
#include "mechanics/merge/MRG_DiaryTemplate.h"
#include "mechanics/merge/MRG_SheetData.h"
#include "mechanics/merge/MRG_TabContent.h"
#include "mechanics/merge/MRG_TabToggle.h"
#include "ui/InputManager.h"
#include "ui/Notification.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Merge {

namespace {

constexpr engine::Vec2 kTabSize{200, 70};
constexpr float kPageInset = 100;

void SwitchBadge(engine::Button* button, Root::Notification* badge, bool active) {
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    // Either the button or the badge may be missing, and null is then passed for it; with neither
    // there is nothing to switch.
    if (ui && (button || badge)) ui->HandleButtonNotification(button ? &button->GetGameObject() : nullptr, badge, active);
}

}  // namespace

engine::Color MRG_DiaryPopup::TabColor(std::string_view labelColor, std::string_view alphaDigits) {
    std::string html(labelColor);
    // "FF8800" and "#FF8800" give the same colour, as the hash is added when missing. The test for
    // an empty text stands first because front() on an empty string is undefined.
    if (html.empty() || html.front() != '#') html.insert(html.begin(), '#');
    engine::Color color;
    if (engine::ParseRichColor(html + std::string(alphaDigits), color)) return color;
    // Not a colour: the tab keeps white at the same see-through.
    engine::Color alpha;
    // If the alpha digits do not parse either, the tab becomes opaque white.
    const float a = engine::ParseRichColor("#FFFFFF" + std::string(alphaDigits), alpha) ? alpha.a : 1.0f;
    return {1, 1, 1, a};
}

std::string MRG_DiaryPopup::TitleCase(std::string_view text) {
    std::string out(text);
    bool wordStart = true;
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        // Whitespace alone starts a new word: "SEA shells" becomes "Sea Shells", but "sea-shells"
        // becomes "Sea-shells".
        if (std::isspace(u)) {
            wordStart = true;
            continue;
        }
        c = static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
        wordStart = false;
    }
    return out;
}

void MRG_DiaryPopup::Init() {
    Popup::Init();
    engine::ToggleGroup* group = TabToggleGroup.Get();
    // The image sits on the toggle group's own object; OnToggleClick tints it in the colour of the
    // chosen tab.
    TabContainerImage.Reset(group ? group->GetComponent<engine::Image>() : nullptr);
    ShowHeader();
    // Init runs with every load of the merge managers; the views are linked once.
    if (linked_) return;
    linked_ = true;
    if (engine::ScrollRect* strip = ScrollRect.Get())
        strip->onValueChanged.Add(this, [this](engine::Vec2) { SetNotificationsOnArrowButtons(); });
    if (engine::Button* right = rightButton.Get()) right->onClick.Add(this, [this] { SmoothScroll(buttonScrollValue); });
    if (engine::Button* left = leftButton.Get()) left->onClick.Add(this, [this] { SmoothScroll(-buttonScrollValue); });
}

void MRG_DiaryPopup::ShowHeader() {
    if (engine::Text* title = header.Get()) title->text = Root::ROOT_LangManager::Translate(TITLE_KEY);
}

void MRG_DiaryPopup::Open() {
    // Init runs before the player's language is read; the title follows a language change too.
    ShowHeader();
    Popup::Open();
    // As every popup does: its buttons take the controllers and the back key while it shows.
    if (Root::InputManager* input = Root::Reach<Root::InputManager>()) input->SetView(this);
    // Arrow badges left from an earlier showing are put out; the next scroll of the strip counts
    // them anew.
    ToggleNotificationLeftArrow(false);
    ToggleNotificationRightArrow(false);
    StartRoutine(WaitAndSetView());
}

void MRG_DiaryPopup::Close() {
    Popup::Close();
    StopScrollRoutine();
}

engine::Routine MRG_DiaryPopup::WaitAndSetView() {
    // The layout of the strip and the pages settles at the ends of the frames.
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    CentreActualTab();
    if (MRG_TabToggle* tab = ActualTabToggle.Get())
        if (MRG_TabContent* page = tab->TabContent.Get())
            if (engine::ScrollRect* view = page->ScrollRect.Get()) view->SetHorizontalNormalizedPosition(0);
}

void MRG_DiaryPopup::CentreActualTab() {
    MRG_TabToggle* tab = ActualTabToggle.Get();
    engine::ScrollRect* strip = ScrollRect.Get();
    // Before the first build and after ClearTabs there is no actual tab, and the strip stays where
    // it is.
    engine::RectTransform* rect = tab ? tab->RectTransform.Get() : nullptr;
    if (strip && rect) Root::Extensions::ScrollToCenter(*strip, *rect, 0);
}

MRG_TabToggle* MRG_DiaryPopup::AddTab(const MRG_HierarchiesSheetData& hierarchyData) {
    engine::HorizontalLayoutGroup* row = TabHorizontalLayoutGroup.Get();
    engine::GameObject* parent = row ? &row->GetGameObject() : gameObject();
    auto* tab = CopyDiaryTemplate<MRG_TabToggle>(GetWorld(), TabPrefab, parent, "tab");
    // Without a copy nothing is registered, and the manager goes on with the next hierarchy.
    if (!tab) return nullptr;
    CreateTab(hierarchyData, *tab);
    // The key keeps the sheet's spelling, because the manager matches records against it exactly
    // when it fills the pages.
    tabs_[hierarchyData.hierarchy] = engine::Weak<MRG_TabToggle>(tab);
    return tab;
}

void MRG_DiaryPopup::CreateTab(const MRG_HierarchiesSheetData& hierarchyData, MRG_TabToggle& tab) {
    tab.WireTabContent();
    engine::Toggle* toggle = tab.Toggle.Get();
    if (toggle) {
        // The listener holds the tab weakly, so a change reported after the tab is destroyed finds
        // null and is dropped.
        engine::Weak<MRG_TabToggle> weak(&tab);
        toggle->onValueChanged.Add(&tab, [this, weak](bool) {
            if (MRG_TabToggle* t = weak.Get()) OnToggleClick(*t);
        });
        toggle->SetGroup(TabToggleGroup.Get());
    }
    tab.GetGameObject().SetName(hierarchyData.hierarchy);
    tab.HierarchiesSheetData = hierarchyData.Clone();
    if (engine::RectTransform* rect = tab.RectTransform.Get()) rect->SetSizeDelta(kTabSize);
    if (engine::Text* label = tab.TabLabel.Get()) label->text = TitleCase(hierarchyData.displayName);
    if (MRG_TabContent* page = tab.TabContent.Get()) {
        engine::GameObject& pageObject = page->GetGameObject();
        if (engine::ToggleGroup* group = TabToggleGroup.Get()) pageObject.SetParent(&group->GetGameObject(), false);
        if (engine::RectTransform* rect = pageObject.GetRectTransform()) {
            // Anchors at opposite corners stretch the page with its container, and the insets then
            // narrow it: a container 1000 wide leaves a page of 1000 - 100 - 100 = 800, at full
            // height.
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetLocalPosition({0, 0, 0});
            Root::Extensions::SetLeft(*rect, kPageInset);
            Root::Extensions::SetRight(*rect, kPageInset);
            Root::Extensions::SetTop(*rect, 0);
            Root::Extensions::SetBottom(*rect, 0);
            rect->SetLocalScale({1, 1, 1});
        }
        // A tapped panel reaches its tab's badge through this link.
        page->ParentTabToggle.Reset(&tab);
    }
    // The colour is kept on the tab because OnToggleClick later paints the container with it.
    tab.Color = TabColor(hierarchyData.labelColor, TabAlphaValue);
    if (toggle)
        if (engine::Graphic* graphic = toggle->targetGraphic.Get()) graphic->color = tab.Color;
}

void MRG_DiaryPopup::OnToggleClick(MRG_TabToggle& tab) {
    if (MRG_TabContent* page = tab.TabContent.Get())
        if (engine::ScrollRect* view = page->ScrollRect.Get()) view->SetHorizontalNormalizedPosition(0);
    if (engine::Image* container = TabContainerImage.Get()) container->color = tab.Color;
    // This has to come before CentreActualTab, which reads the actual tab.
    ActualTabToggle.Reset(&tab);
    CentreActualTab();
}

MRG_TabToggle* MRG_DiaryPopup::FindTab(std::string_view hierarchy) const {
    // A scan instead of a keyed lookup, since the hierarchy may come in any letter case. A tab
    // already destroyed gives null, just as an unknown hierarchy does.
    for (const auto& [key, tab] : tabs_)
        if (MRG_DiaryManager::SameIgnoringCase(key, hierarchy)) return tab.Get();
    return nullptr;
}

void MRG_DiaryPopup::UpdateDiaryItemPanelState(std::string_view id, std::string_view hierarchy, MRG_DiaryItemState state) {
    if (MRG_TabToggle* tab = FindTab(hierarchy))
        if (MRG_TabContent* page = tab->TabContent.Get()) page->UpdateDiaryItemPanelState(id, hierarchy, state);
}

void MRG_DiaryPopup::ClearTabs() {
    for (const auto& [key, weak] : tabs_) {
        MRG_TabToggle* tab = weak.Get();
        if (!tab) continue;
        // The page was moved under the tab container: it goes on its own.
        if (MRG_TabContent* page = tab->TabContent.Get()) GetWorld().Destroy(&page->GetGameObject());
        GetWorld().Destroy(&tab->GetGameObject());
    }
    tabs_.clear();
    ActualTabToggle.Reset();
}

void MRG_DiaryPopup::SmoothScroll(float addValue) {
    StopScrollRoutine();
    // The scroll runs on the diary manager when one can be reached, and on the popup otherwise.
    engine::Component* owner = Root::Reach<MRG_DiaryManager>();
    if (!owner) owner = this;
    ScrollRoutine = owner->StartRoutine(SmoothScrollRoutine(addValue));
}

void MRG_DiaryPopup::StopScrollRoutine() {
    if (ScrollRoutine) StopRoutine(ScrollRoutine);
}

engine::Routine MRG_DiaryPopup::SmoothScrollRoutine(float addValue) {
    engine::ScrollRect* strip = ScrollRect.Get();
    if (!strip) co_return;
    const float target = strip->HorizontalNormalizedPosition() + addValue;
    // NaN equals nothing, itself included, so the first pass cannot be taken for a strip that has
    // stopped moving.
    float previous = NAN;
    while (true) {
        // The strip is fetched again after each frame's wait, as it may have been destroyed in
        // between.
        strip = ScrollRect.Get();
        if (!strip) co_return;
        const float position = strip->HorizontalNormalizedPosition();
        // The sign of addValue gives the direction, and zero fails both halves, which ends the
        // scroll at once. Reaching the target exactly still allows another step; passing it ends
        // the loop.
        if (!((addValue > 0 && position <= target) || (addValue < 0 && position >= target))) co_return;
        // A strip held at its end does not move on: the scroll ends there.
        if (position == previous) co_return;
        previous = position;
        // The step is a seventh of the distance per frame, whatever the frame's length: from 0.2
        // with an addValue of 0.14 the strip moves by 0.02 a frame towards 0.34.
        strip->SetHorizontalNormalizedPosition(position + addValue / 7);
        co_await engine::NextFrame{};
    }
}

void MRG_DiaryPopup::SetNotificationsOnArrowButtons() {
    int left = 0, right = 0;
    for (const auto& [key, weak] : tabs_) {
        const MRG_TabToggle* tab = weak.Get();
        // A badge in view speaks for itself, so the arrows count the tabs whose badge is active
        // but out of sight.
        if (!tab || !tab->IsNotificationActive() || tab->IsNotificationVisible()) continue;
        if (IsTabOnLeftSide(*tab)) ++left;
        else ++right;
    }
    ToggleNotificationLeftArrow(left > 0);
    ToggleNotificationRightArrow(right > 0);
}

bool MRG_DiaryPopup::IsTabOnLeftSide(const MRG_TabToggle& tab) const {
    const engine::RectTransform* badge = tab.RectTransformNotification.Get();
    const engine::Button* left = leftButton.Get();
    const engine::Button* right = rightButton.Get();
    // A missing reference answers false, which SetNotificationsOnArrowButtons counts as the right
    // side.
    if (!badge || !left || !right) return false;
    const engine::Vec3 at = badge->Position();
    const auto distance = [&at](const engine::Button& button) {
        const engine::Vec3 p = button.GetGameObject().GetTransform().Position();
        return std::hypot(p.x - at.x, p.y - at.y);
    };
    // The nearer arrow wins, measured in x and y: with arrows at x 0 and 1000 and a badge at x -50
    // on the same height, 50 is less than 1050, so it lies left. Equal distances count as right.
    return distance(*left) < distance(*right);
}

void MRG_DiaryPopup::ToggleNotificationLeftArrow(bool active) { SwitchBadge(leftButton.Get(), leftButtonNotification.Get(), active); }

void MRG_DiaryPopup::ToggleNotificationRightArrow(bool active) {
    SwitchBadge(rightButton.Get(), rightButtonNotification.Get(), active);
}

}  // namespace Merge
