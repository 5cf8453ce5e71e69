#pragma once
#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Root {

// Tap to continue. It never takes the back key: the key passes to the popup below.
class ContinuePopup : public Popup {
public:
    engine::Weak<engine::Text> _text;               // the prompt, shown while open
    engine::Weak<engine::GameObject> _switchContinueGO;  // hidden on open

    void Init() override;
    void Open() override;
    void Close() override;
    // Leaves escapeHandled false and does nothing else.
    void Escape(bool& escapeHandled) override;
};

}  // namespace Root
