#include "ui/ContinuePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Root {

void ContinuePopup::Init() { Popup::Init(); }

void ContinuePopup::Open() {
    Popup::Open();
    if (engine::GameObject* other = _switchContinueGO.Get()) other->SetActive(false);
    if (engine::Text* prompt = _text.Get()) prompt->gameObject()->SetActive(true);
}

void ContinuePopup::Close() {
    Popup::Close();
    if (engine::Text* prompt = _text.Get()) prompt->gameObject()->SetActive(false);
}

void ContinuePopup::Escape(bool& escapeHandled) { escapeHandled = false; }

}  // namespace Root
