#include "ui/Popup.h"

#include "core/ROOT_EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Root {

namespace {
// Popups set on top draw above every canvas of the scene but the start-up error window.
constexpr int kOnTopSortingOrder = 31000;
}  // namespace

void Popup::Init() {
    open_ = false;
    gameObject()->SetActive(false);
}

void Popup::Open() {
    gameObject()->SetActive(true);
    open_ = true;
    if (ROOT_EventManager* hub = ROOT_EventManager::Current()) {
        hub->OnPopupShow(this);
        hub->OnPopupOpened(this);
    }
}

void Popup::Close() {
    if (!open_) return;
    open_ = false;
    gameObject()->SetActive(false);
    if (ROOT_EventManager* hub = ROOT_EventManager::Current()) {
        hub->OnPopupHide(this);
        hub->OnPopupClosed(this);
    }
}

void Popup::Escape(bool& escapeHandled) {
    escapeHandled = true;
    Close();
}

void Popup::SetOnTop() {
    if (engine::Canvas* canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->sortingOrder = kOnTopSortingOrder;
}

}  // namespace Root
