#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "ui/ScrollRectPopup.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Root {

class IRectScroller;
class ScenePreviewSlot;

// A horizontally scrolling gallery of the story's cutscenes: a prologue slot, one slot per
// level and an epilogue slot. The slots are made on the first opening and kept; every
// opening loads the miniatures and refreshes the slots, closing releases the miniatures.
class ScenePreviewPopup : public ScrollRectPopup {
public:
    engine::Weak<engine::GameObject> slotTemplate, introSlotTemplate, outroSlotTemplate;
    engine::Weak<engine::Button> scrollLeftButton, scrollRightButton;
    float scrollSpeed = 2000;  // units per second given to the content by the arrows
    bool interactable = true;
    bool populated = false;
    std::vector<engine::Sprite> sceneMiniatures;

    // The scroll view, the scroller on this object, the arrows (bound once).
    void Init() override;
    void Open() override;
    // Releases the miniatures; the slots stay.
    void Close() override;
    using Popup::Close;

    ScenePreviewSlot* GetSlotByLevel(const std::string& levelName) const;
    // The scroll view's content velocity becomes (velocity, 0).
    void SetScrollRectVelocity(float velocity);
    const std::vector<engine::Weak<ScenePreviewSlot>>& Slots() const { return _slots; }
    IRectScroller* RectScroller() const { return _rectScroller; }

protected:
    engine::Routine OpenRoutine();
    // The miniatures of this opening into sceneMiniatures: the miniatures bundle's sprites
    // through the assets manager.
    virtual engine::Routine LoadMiniatures();
    virtual void ReleaseMiniatures();
    void Populate();
    void AddSlot(engine::GameObject* slotTemplateObject, const std::string& levelName);

    std::vector<engine::Weak<ScenePreviewSlot>> _slots;
    IRectScroller* _rectScroller = nullptr;
    engine::RoutineHandle openRoutine_;
    bool arrowsBound_ = false;
};

}  // namespace Root
