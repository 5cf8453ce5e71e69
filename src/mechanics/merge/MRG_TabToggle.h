#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "mechanics/merge/MRG_SheetData.h"

namespace engine {
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace Root {
class Notification;
}

namespace Merge {

class MRG_TabContent;

// A hierarchy's tab on the diary's strip; its toggle shows its page while on.
class MRG_TabToggle : public engine::Component {
public:
    engine::Weak<MRG_TabContent> TabContent;
    engine::Weak<engine::Toggle> Toggle;
    engine::Weak<engine::Text> TabLabel;
    engine::Weak<engine::RectTransform> RectTransform;
    MRG_HierarchiesSheetData HierarchiesSheetData;
    engine::Weak<Root::Notification> Notification;
    engine::Weak<engine::RectTransform> RectTransformNotification;
    engine::Color Color = engine::Color::White();

    // The badge is lit.
    bool IsNotificationActive() const;
    bool IsNotificationVisible() const { return IsAnyNotificationCornerVisible(); }
    // Some corner of the badge lies inside the strip's viewport.
    bool IsAnyNotificationCornerVisible() const;
    void HandleNotification(bool isActive);

    void OnFieldsLoaded() override;
    // The page follows the toggle; safe to call again.
    void WireTabContent();

private:
    engine::Subscription shown_;
    engine::Weak<engine::Toggle> wired_;
};

}  // namespace Merge
