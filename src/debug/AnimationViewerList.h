#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Root {

class AnimationViewerSlot;
class Button;

// One strip of the animation viewer: an actor's skeleton with a preview per animation, paged
// by a short press of its forward or back button and scrolled while one is held.
class AnimationViewerList : public engine::Component {
public:
    engine::Weak<engine::RectTransform> contentTransform;
    engine::Weak<Button> closeButton, forwardButton, rewindButton;
    std::string actorName;
    std::string skeletonName;  // the skeleton index as chosen, as text
    std::vector<engine::Weak<AnimationViewerSlot>> slots;
    float scrollVelocity = 100;
    float _widthInUnits = 0;  // one page: the strip's width in world units
    engine::Weak<engine::ScrollRect> _scrollRect;
    float _clickTimer = 0;
    float _clickTimerThreshold = 0.25f;
    int _previousDirection = 0;  // of the last held button: -1 forward, +1 back

    void Start() override;
    void Update() override;
    // One frame of paging and scrolling with the buttons held as given (forward wins).
    void Step(bool forwardHeld, bool rewindHeld, float unscaledDeltaTime);
    // Moves the content by a page per step of direction along the horizontal axis.
    void TurnPage(int direction);
};

}  // namespace Root
