/*
 * Pages the content sideways by moving its anchored x, where page i rests at -i times the view's
 * width. ChangePage only sets the target page and moving_; Update then glides towards it frame by
 * frame, and Settle ends the move. A drag writes x directly and holds the glide back, and its end
 * goes through ChangePage, so the glide starts from where the drag left the content.
 */
#include "engine/ui/HorizontalScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* HorizontalScrollSnap::Content() const {
    if (RectTransform* c = content.Get()) return c;
    GameObject* first = gameObject() ? gameObject()->Child(0) : nullptr;
    return first ? first->GetRectTransform() : nullptr;
}

float HorizontalScrollSnap::PageWidth() const {
    const RectTransform* view = gameObject() ? gameObject()->GetRectTransform() : nullptr;
    return view ? view->GetRect().width : 0.0f;
}

int HorizontalScrollSnap::PageCount() const {
    const RectTransform* c = Content();
    return c ? static_cast<int>(c->gameObject()->ChildCount()) : 0;
}

float HorizontalScrollSnap::ContentX() const {
    const RectTransform* c = Content();
    return c ? c->AnchoredPosition().x : 0.0f;
}

void HorizontalScrollSnap::SetContentX(float x) {
    if (RectTransform* c = Content()) c->SetAnchoredPosition({x, c->AnchoredPosition().y});
}

void HorizontalScrollSnap::PlacePages() {
    RectTransform* c = Content();
    if (!c) return;
    const float width = PageWidth();
    const int count = PageCount();
    // Update compares the view's width with this one to know when the pages must be placed again.
    laidOutWidth_ = width;
    // Content and pages hang from the view's left edge and fill its height.
    c->SetAnchorMin({0, 0});
    c->SetAnchorMax({0, 1});
    c->SetPivot({0, 0.5f});
    // With three pages in a view 800 wide the content is 2400 wide, and the pages sit at x 0, 800
    // and 1600.
    c->SetSizeDelta({width * static_cast<float>(count), 0});
    for (int i = 0; i < count; ++i) {
        RectTransform* page = c->gameObject()->Child(static_cast<size_t>(i))->GetRectTransform();
        if (!page) continue;
        page->SetAnchorMin({0, 0});
        page->SetAnchorMax({0, 1});
        page->SetPivot({0, 0.5f});
        page->SetSizeDelta({width, 0});
        page->SetAnchoredPosition({width * static_cast<float>(i), 0});
    }
}

void HorizontalScrollSnap::Relayout() {
    PlacePages();
    SetContentX(-PageWidth() * static_cast<float>(currentPage_));
}

void HorizontalScrollSnap::Start() {
    const int count = PageCount();
    // The empty case is kept apart because std::clamp needs its upper bound not to be below the
    // lower one, and count - 1 would be -1.
    currentPage_ = count == 0 ? 0 : std::clamp(startingPage, 0, count - 1);
    Relayout();
    RaiseNavigation();
}

void HorizontalScrollSnap::AddChild(GameObject* page) {
    RectTransform* c = Content();
    if (!page || !c) return;
    page->SetParent(c->gameObject(), false);
    page->SetAsLastSibling();
    PlacePages();
    // A glide under way jumps to its target here but moving_ stays set, so a later Update still
    // settles it and raises onPageChangeEnd.
    SetContentX(-PageWidth() * static_cast<float>(currentPage_));
    RaiseNavigation();
}

std::vector<GameObject*> HorizontalScrollSnap::RemoveAllChildren() {
    std::vector<GameObject*> removed;
    RectTransform* c = Content();
    if (c) {
        GameObject* holder = c->gameObject();
        while (holder->ChildCount() > 0) {
            GameObject* page = holder->Child(holder->ChildCount() - 1);
            page->SetParent(nullptr, false);
            removed.push_back(page);
        }
        // The pages were taken from the last to the first, so this hands them back in page order.
        std::reverse(removed.begin(), removed.end());
    }
    currentPage_ = 0;
    moving_ = false;
    PlacePages();
    SetContentX(0);
    RaiseNavigation();
    return removed;
}

void HorizontalScrollSnap::ChangePage(int page) {
    const int count = PageCount();
    page = count == 0 ? 0 : std::clamp(page, 0, count - 1);
    // Asking past the last page clamps to it: onPageChange stays silent, yet moving_ is set, so
    // the view settles and raises onPageChangeEnd again.
    const bool changed = page != currentPage_;
    currentPage_ = page;
    moving_ = true;
    if (changed) onPageChange.Raise(page);
    RaiseNavigation();
}

void HorizontalScrollSnap::Update() {
    // A new screen size: the pages follow the view's width.
    if (!dragging_ && PageWidth() != laidOutWidth_) {
        PlacePages();
        // A running glide needs no jump, as its target below is worked out from the new width.
        if (!moving_) SetContentX(-PageWidth() * static_cast<float>(currentPage_));
    }
    if (!moving_ || dragging_) return;
    const float target = -PageWidth() * static_cast<float>(currentPage_);
    const float dt = GetWorld().GetTime().UnscaledDeltaTime();
    // The share of the remaining distance covered this frame: 7.5 at 0.016 s gives 0.12, so 800
    // units away moves 96. The cap of 1 keeps a long frame from overshooting.
    const float step = std::min(1.0f, std::max(0.0f, transitionSpeed * dt));
    const float x = ContentX() + (target - ContentX()) * step;
    // Covering a share of what remains would only creep closer, so the last half unit is jumped.
    if (std::fabs(target - x) < 0.5f) {
        SetContentX(target);
        Settle();
    } else {
        SetContentX(x);
    }
}

void HorizontalScrollSnap::Settle() {
    // Cleared before the event, so a handler that calls ChangePage starts a glide that stays on.
    moving_ = false;
    onPageChangeEnd.Raise(currentPage_);
}

void HorizontalScrollSnap::RaiseNavigation() {
    const bool previous = currentPage_ > 0;
    const bool next = currentPage_ + 1 < PageCount();
    // The first of three pages gives 2, the middle one 3, the last 1. The initial -1 matches no
    // state, so the first call raises the event.
    const int state = (previous ? 1 : 0) | (next ? 2 : 0);
    if (state == navigationState_) return;
    navigationState_ = state;
    onNavigationChanged.Raise(previous, next);
}

void HorizontalScrollSnap::OnBeginDrag(PointerEventData& e) {
    const RectTransform* view = gameObject() ? gameObject()->GetRectTransform() : nullptr;
    Vec2 local;
    if (e.button != 0 || !IsActiveAndEnabled() || !view || !Content() || !ScreenPointToLocalPoint(*view, e.pressPosition, local))
        return;
    dragging_ = true;
    // Measured from the press, not the current position, so the distance moved before the drag
    // began counts too.
    dragStartX_ = local.x;
    contentStartX_ = ContentX();
}

void HorizontalScrollSnap::OnDrag(PointerEventData& e) {
    const RectTransform* view = gameObject() ? gameObject()->GetRectTransform() : nullptr;
    Vec2 local;
    if (!dragging_ || e.button != 0 || !view || !ScreenPointToLocalPoint(*view, e.position, local)) return;
    // The drag never shows more than the pages there are.
    const float width = PageWidth();
    // Three pages 800 wide give -1600; the max keeps this at or below 0 when there are no pages,
    // as the clamp needs.
    const float lowest = -width * static_cast<float>(std::max(0, PageCount() - 1));
    SetContentX(std::clamp(contentStartX_ + (local.x - dragStartX_), lowest, 0.0f));
}

void HorizontalScrollSnap::OnEndDrag(PointerEventData& e) {
    if (!dragging_ || e.button != 0) return;
    dragging_ = false;
    const float width = PageWidth();
    // Measured from the page's resting place, negative when the content went left. On page 1 of
    // width 800 with threshold 0.2, x at -1000 gives -200, past -160, and turns to page 2; x at
    // -900 glides back.
    const float moved = ContentX() - (-width * static_cast<float>(currentPage_));
    if (width > 0 && moved < -dragThreshold * width)
        ChangePage(currentPage_ + 1);
    else if (width > 0 && moved > dragThreshold * width)
        ChangePage(currentPage_ - 1);
    else
        ChangePage(currentPage_);
}

}  // namespace engine
