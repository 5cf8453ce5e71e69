#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class ScrollRect;
class Scrollbar;
}  // namespace engine

namespace Root {

// Base of popups with a list paged four rows at a time by a next and a previous button.
class ScrollableListPopup : public Popup {
public:
    engine::Weak<engine::Scrollbar> scrollbar;
    engine::Weak<engine::ScrollRect> _scrollRect;
    float scrollTime = 0.8f;  // kept for the scenes that set it; the scrolling is immediate
    engine::Weak<engine::Button> nextButton, prevButton;
    std::string rowTemplate;  // a row's object template, for subclasses
    float _scrollPerRow = 0;   // scrollbar distance of one row

    static constexpr int kRowsPerPress = 4;

    void Start() override;
    void OnNextButtonTouchEnd();
    void OnPrevButtonTouchEnd();
    // Stops the popup's routines, then scrolls to targetValue.
    void Scroll(float targetValue, float speed);
    // next while the list can go down, prev while it can go up.
    virtual void UpdateButtons();

private:
    void ScrollTo(float targetValue);
};

}  // namespace Root
