#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "screens/IRectScroller.h"

namespace engine {
class RectTransform;
}

namespace Root {

class ROOT_AchievementsPopup;

// The achievements list's scroller: tells whether a row is wholly in view and scrolls to it.
class AchievementsRectScroller : public engine::Component, public IRectScroller {
public:
    engine::Weak<engine::RectTransform> _containerRect;  // the visible area

    // Takes the achievements popup of its own object.
    void Init() override;
    // False without a rectangle, a visible area or the camera manager's gameplay camera.
    bool IfObjectFitsRect(engine::GameObject* object) const override;
    // Stops its running scroll and scrolls to the object's row, without its unlock.
    void ScrollToObject(engine::GameObject* object) override;

    ROOT_AchievementsPopup* Popup() const { return _achievementsPopup.Get(); }

private:
    engine::Weak<ROOT_AchievementsPopup> _achievementsPopup;
    engine::RoutineHandle _scrollRoutine;
};

}  // namespace Root
