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
    void AddChild(GameObject* page);
    // Every page leaves `content` (they are handed back, not destroyed); current page 0.
    std::vector<GameObject*> RemoveAllChildren();
    int PageCount() const;
    int CurrentPage() const { return currentPage_; }
    // Starts the glide to the page (clamped to the pages there are); raises onPageChange when
    // the target changes. A move to the page already shown settles again.
    void ChangePage(int page);
    void NextScreen() { ChangePage(currentPage_ + 1); }
    void PreviousScreen() { ChangePage(currentPage_ - 1); }
    // The view is still gliding towards its page.
    bool IsMoving() const { return moving_; }
    // Places the pages again and jumps to the current page (also done when the view's width
    // changes).
    void Relayout();

    void Start() override;
    void Update() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    RectTransform* Content() const;
    float PageWidth() const;
    void PlacePages();
    void SetContentX(float x);
    float ContentX() const;
    void Settle();
    void RaiseNavigation();

    int currentPage_ = 0;
    bool moving_ = false;
    bool dragging_ = false;
    float dragStartX_ = 0;
    float contentStartX_ = 0;
    int navigationState_ = -1;
    float laidOutWidth_ = -1;  // the view's width the pages were last placed for  // bits of the last raised navigation: 1 previous, 2 next
};

}  // namespace engine
