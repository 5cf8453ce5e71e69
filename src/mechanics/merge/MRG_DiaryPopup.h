#pragma once
#include <string>
#include <string_view>

#include "core/InsertionOrderedMap.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/merge/MRG_DiaryManager.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class GameObject;
class HorizontalLayoutGroup;
class Image;
class ScrollRect;
class ToggleGroup;
}  // namespace engine

namespace Root {
class Notification;
}

namespace Merge {

struct MRG_HierarchiesSheetData;
class MRG_TabToggle;

// The piece diary: a strip of tabs, one per hierarchy, each with its page of item panels.
// Badges mark tabs holding new pieces; an arrow of the strip carries one while such a tab is
// out of view on its side.
class MRG_DiaryPopup : public Root::Popup {
public:
    static inline const std::string TITLE_KEY = "ui_MRGDiaryTitle";
    using Tabs = Root::InsertionOrderedMap<std::string, engine::Weak<MRG_TabToggle>>;

    // --- Scene fields ---
    // Object templates, copied: every tab carries its own page, so the page template is only
    // kept beside it.
    engine::Weak<engine::GameObject> TabContentPrefab;
    engine::Weak<engine::GameObject> TabPrefab;
    engine::Weak<engine::HorizontalLayoutGroup> TabHorizontalLayoutGroup;
    engine::Weak<engine::ToggleGroup> TabToggleGroup;
    engine::Weak<engine::ScrollRect> ScrollRect;
    engine::Weak<engine::Button> leftButton, rightButton;
    engine::Weak<Root::Notification> leftButtonNotification, rightButtonNotification;
    float buttonScrollValue = 0.5f;
    std::string TabAlphaValue = "74";

    // --- Run time ---
    engine::Weak<engine::Image> TabContainerImage;
    engine::Weak<MRG_TabToggle> ActualTabToggle;
    engine::RoutineHandle ScrollRoutine;

    // The popup base's Init, then the header, the strip's scroll listener and the arrows.
    void Init() override;
    using Root::Popup::Open;
    void Open() override;
    using Root::Popup::Close;
    void Close() override;

    MRG_TabToggle* AddTab(const MRG_HierarchiesSheetData& hierarchyData);
    void CreateTab(const MRG_HierarchiesSheetData& hierarchyData, MRG_TabToggle& tab);
    void OnToggleClick(MRG_TabToggle& tab);
    void UpdateDiaryItemPanelState(std::string_view id, std::string_view hierarchy, MRG_DiaryItemState state);
    // The first tab whose key equals hierarchy ignoring case; null without one.
    MRG_TabToggle* FindTab(std::string_view hierarchy) const;
    // Takes every tab and its page away, for a diary built again.
    void ClearTabs();

    void SmoothScroll(float addValue);
    engine::Routine SmoothScrollRoutine(float addValue);
    void StopScrollRoutine();
    engine::Routine WaitAndSetView();
    void SetNotificationsOnArrowButtons();
    bool IsTabOnLeftSide(const MRG_TabToggle& tab) const;
    void ToggleNotificationLeftArrow(bool active);
    void ToggleNotificationRightArrow(bool active);

    const Tabs& AllTabs() const { return tabs_; }
    // labelColor with the alpha digits; white at that alpha when it is no colour.
    static engine::Color TabColor(std::string_view labelColor, std::string_view alphaDigits);
    // Each word's first letter upper-cased, the rest lower-cased.
    static std::string TitleCase(std::string_view text);

private:
    void CentreActualTab();
    void ShowHeader();

    Tabs tabs_;
    bool linked_ = false;
};

}  // namespace Merge
