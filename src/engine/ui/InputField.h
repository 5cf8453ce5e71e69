#pragma once
#include <string>

#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class Image;

// An editable line of text. Selecting it (a click, or the event system) focuses it; while
// focused, typed text goes in at the caret, Backspace, Delete, Left, Right, Home and End
// edit, Return ends the edit and Escape ends it restoring the text it started with.
// Deselecting ends the edit too.
class InputField : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    std::string text;
    Weak<Text> textComponent;
    Weak<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;     // characters, 0: no limit
    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    float caretWidth = 2;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    bool IsFocused() const { return focused_; }
    int CaretPosition() const { return caret_; }  // in bytes of text
    void SetCaretPosition(int bytes);
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void Update() override;
    void OnDisable() override;
    void OnFieldsLoaded() override;

private:
    void Set(std::string value, bool notify);
    void Insert(const std::string& utf8);
    void EndEdit(bool restore);
    void Refresh();
    void PlaceCaret();
    Weak<Image> caret_image_;
    bool focused_ = false;
    int caret_ = 0;
    std::string original_;
    int focusFrame_ = -1;
};

}  // namespace engine
