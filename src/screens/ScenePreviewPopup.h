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

    void Init() override { ScrollRectPopup::Init(); }  // TODO(frontend)
    void Open() override { Popup::Open(); }            // TODO(frontend)
    void Close() override { Popup::Close(); }          // TODO(frontend)
    using Popup::Close;

    ScenePreviewSlot* GetSlotByLevel(const std::string& levelName) const {  // TODO(frontend)
        (void)levelName;
        return nullptr;
    }
    void SetScrollRectVelocity(float velocity) { (void)velocity; }  // TODO(frontend)
    const std::vector<engine::Weak<ScenePreviewSlot>>& Slots() const { return _slots; }

protected:
    engine::Routine OpenRoutine() { co_return; }  // TODO(frontend)

    std::vector<engine::Weak<ScenePreviewSlot>> _slots;
    IRectScroller* _rectScroller = nullptr;
    engine::RoutineHandle openRoutine_;
};

}  // namespace Root
