/*
 * Lets a strip of previews be paged or scrolled with two buttons and closed with a third. Update()
 * passes the buttons' state to Step(), which tells a short click from a hold by the time collected
 * in _clickTimer.
 */
#include "debug/AnimationViewerList.h"

#include <algorithm>

#include "core/Reach.h"
#include "debug/AnimationViewer.h"
#include "debug/ROOT_DebugTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/ScrollRect.h"
#include "ui/Button.h"

namespace Root {

void AnimationViewerList::Start() {
    if (auto* rect = GetGameObject().GetRectTransform()) {
        const auto corners = rect->WorldCorners();  // bottom-left, top-left, top-right, bottom-right
        // Measured once, as the distance between the top corners; a page turn moves by this width.
        _widthInUnits = corners[2].x - corners[1].x;
    }
    _scrollRect.Reset(GetComponent<engine::ScrollRect>());
    if (Button* close = closeButton.Get())
        close->onClick.Add(this, [this] {
            ROOT_DebugTools* tools = Reach<ROOT_DebugTools>();
            if (AnimationViewer* viewer = tools ? tools->animationViewer.Get() : nullptr) viewer->DestroyViewerList(this);
        });
}

void AnimationViewerList::Update() {
    const Button* forward = forwardButton.Get();
    const Button* rewind = rewindButton.Get();
    // Unscaled time keeps the buttons working when game time is slowed or stopped.
    Step(forward && forward->IsDown(), rewind && rewind->IsDown(), GetWorld().GetTime().UnscaledDeltaTime());
}

void AnimationViewerList::Step(bool forwardHeld, bool rewindHeld, float unscaledDeltaTime) {
    if (forwardHeld || rewindHeld) {
        // Forward wins when both are held. It is negative because the content moves left to show
        // what lies further right.
        const int direction = forwardHeld ? -1 : 1;
        _previousDirection = direction;
        _clickTimer += unscaledDeltaTime;
        if (_clickTimer >= _clickTimerThreshold)
            if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVelocity({direction * scrollVelocity, 0});
        return;
    }
    // With a threshold of 0.25, a release after 0.2 seconds turns a page, while one after 0.3 has
    // already scrolled and turns none. The reset below keeps the click from repeating every frame.
    if (_clickTimer > 0 && _clickTimer < _clickTimerThreshold) TurnPage(_previousDirection);
    _clickTimer = 0;
}

void AnimationViewerList::TurnPage(int direction) {
    engine::RectTransform* content = contentTransform.Get();
    if (!content) return;
    engine::Vec3 at = content->Position();
    at.x += _widthInUnits * static_cast<float>(direction);
    content->SetPosition(at);
}

}  // namespace Root
