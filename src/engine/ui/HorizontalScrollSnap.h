#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class GameObject;
class RectTransform;

// A horizontal pager: the children of `content` are pages as wide as the view, laid side by
// side; the view glides to whole pages only. A drag turns at most one page, in the direction
// it went when it was longer than dragThreshold of a page.
class HorizontalScrollSnap : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Weak<RectTransform> content;  // the pages' parent; the object's first child when unset
    float transitionSpeed = 7.5f;  // share of the remaining distance covered per second, times 1/s
    float dragThreshold = 0.2f;    // share of a page width a drag must pass to turn the page
    int startingPage = 0;

    // Raised when a move towards a new page starts, with that page.
    Event<int> onPageChange;
    // Raised when the view has settled on a page, with that page.
    Event<int> onPageChangeEnd;
    // Raised when whether a previous or a next page exists changes (previous, next).
    Event<bool, bool> onNavigationChanged;

    // The page under `content`, as its last child, placed after the others.
    void AddChild(GameObject* page) { (void)page; }  // TODO(navbar)
    // Every page leaves `content` (they are handed back, not destroyed); current page 0.
    std::vector<GameObject*> RemoveAllChildren() { return {}; }  // TODO(navbar)
    int PageCount() const { return 0; }  // TODO(navbar)
    int CurrentPage() const { return currentPage_; }
    // Starts the glide to the page (clamped to the pages there are); raises onPageChange when
    // the target changes. A move to the page already shown settles again.
    void ChangePage(int page) { (void)page; }  // TODO(navbar)
    void NextScreen() { ChangePage(currentPage_ + 1); }
    void PreviousScreen() { ChangePage(currentPage_ - 1); }
    // The view is still gliding towards its page.
    bool IsMoving() const { return moving_; }
    // Places the pages again (after a change of the view's width) and jumps to the page.
    void Relayout() {}  // TODO(navbar)

    void Start() override {}  // TODO(navbar)
    void Update() override {}  // TODO(navbar)
    void OnBeginDrag(PointerEventData& e) override { (void)e; }  // TODO(navbar)
    void OnDrag(PointerEventData& e) override { (void)e; }  // TODO(navbar)
    void OnEndDrag(PointerEventData& e) override { (void)e; }  // TODO(navbar)

private:
    int currentPage_ = 0;
    bool moving_ = false;
    bool dragging_ = false;
    bool started_ = false;
    float dragStartX_ = 0;
    float contentStartX_ = 0;
    int navigationState_ = -1;  // bits of the last raised navigation: 1 previous, 2 next
};

}  // namespace engine
