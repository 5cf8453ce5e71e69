/*
 * Edits a line of UTF-8 text, shown through a Text component with an Image as its caret. While
 * focused, Update hands typed text to Insert and turns keys into edits or caret moves. Edits and
 * the public setters meet in Set, which applies the character limit, refreshes the display and
 * raises the change event. Focus runs from ActivateInputField to EndEdit, which can put back the
 * text saved at the start. The caret counts bytes, so moves and cuts step over whole characters.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
int CountChars(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) n += !IsContinuation(c);
    return n;
}
// Steps back over continuation bytes to the character's first byte: in "aé" (3 bytes) 3 gives 1,
// and 1 gives 0.
int PrevChar(const std::string& s, int at) {
    if (at <= 0) return 0;
    --at;
    while (at > 0 && IsContinuation(static_cast<unsigned char>(s[static_cast<size_t>(at)]))) --at;
    return at;
}
// The forward twin of PrevChar: in "aé" 1 gives 3, and the end stays the end.
int NextChar(const std::string& s, int at) {
    int n = static_cast<int>(s.size());
    if (at >= n) return n;
    ++at;
    while (at < n && IsContinuation(static_cast<unsigned char>(s[static_cast<size_t>(at)]))) ++at;
    return at;
}
}  // namespace

// Loaded text does not pass through Set, so it is neither cut to the limit nor announced.
void InputField::OnFieldsLoaded() {
    caret_ = static_cast<int>(text.size());
    Refresh();
}

void InputField::SetCaretPosition(int bytes) {
    // A position inside a character moves back to its first byte; the end of the text is a valid
    // position with no byte to test.
    bytes = std::clamp(bytes, 0, static_cast<int>(text.size()));
    while (bytes > 0 && bytes < static_cast<int>(text.size()) && IsContinuation(static_cast<unsigned char>(text[static_cast<size_t>(bytes)]))) --bytes;
    caret_ = bytes;
    PlaceCaret();
}

void InputField::Set(std::string value, bool notify) {
    // Cuts after whole characters: with a limit of 2, "aéb" is cut at byte 3 and leaves "aé".
    if (characterLimit > 0) {
        int chars = 0;
        size_t cut = 0;
        while (cut < value.size() && chars < characterLimit) {
            cut = static_cast<size_t>(NextChar(value, static_cast<int>(cut)));
            ++chars;
        }
        value.resize(cut);
    }
    if (value == text) return;
    text = std::move(value);
    // A shorter text pulls the caret in; past the end, insert and substr would throw.
    caret_ = std::min(caret_, static_cast<int>(text.size()));
    Refresh();
    if (notify) onValueChanged.Raise(text);
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) t->text = text;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text.empty());
    PlaceCaret();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    original_ = text;
    caret_ = static_cast<int>(text.size());
    focusFrame_ = static_cast<int>(GetWorld().GetTime().FrameCount());
    Input::Of(GetWorld()).SetTextInputActive(true);
    PlaceCaret();
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::EndEdit(bool restore) {
    // Return may end the edit before a deselection asks again: the second call stops here, so
    // onEndEdit is raised once.
    if (!focused_) return;
    focused_ = false;
    Input::Of(GetWorld()).SetTextInputActive(false);
    // Restoring a changed text raises onValueChanged too, before onEndEdit.
    if (restore) Set(original_, true);
    PlaceCaret();
    onEndEdit.Raise(text);
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    EndEdit(false);
    Selectable::OnDeselect(e);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSubmit(BaseEventData&) {
    // The Return that ends an edit must not start a new one in the same frame.
    if (!focused_ && static_cast<int>(GetWorld().GetTime().FrameCount()) != focusFrame_) ActivateInputField();
}

void InputField::OnDisable() {
    EndEdit(false);
    Selectable::OnDisable();
}

void InputField::Insert(const std::string& utf8) {
    std::string clean;
    for (char c : utf8)
        if (c != '\n' && c != '\r' && c != '\t') clean += c;
    if (clean.empty()) return;
    if (characterLimit > 0) {
        int room = characterLimit - CountChars(text);
        if (room <= 0) return;
        // Cuts the new text here, because Set would cut the end of the whole and lose characters
        // after the caret. With a limit of 5 and 3 characters present, 2 go in.
        size_t cut = 0;
        for (int i = 0; i < room && cut < clean.size(); ++i) cut = static_cast<size_t>(NextChar(clean, static_cast<int>(cut)));
        clean.resize(cut);
    }
    std::string next = text;
    next.insert(static_cast<size_t>(caret_), clean);
    // Moved before Set, which places the caret image and clamps against the longer text.
    caret_ += static_cast<int>(clean.size());
    Set(std::move(next), true);
}

void InputField::Update() {
    RefreshState();
    if (!focused_) return;
    Input& in = Input::Of(GetWorld());
    if (!in.TypedText().empty()) Insert(in.TypedText());
    if (in.GetKeyDown("Backspace") && caret_ > 0) {
        int from = PrevChar(text, caret_);
        // Edits a copy: Set compares with text, and would see no change had it been edited in
        // place.
        std::string next = text;
        next.erase(static_cast<size_t>(from), static_cast<size_t>(caret_ - from));
        caret_ = from;
        Set(std::move(next), true);
    }
    if (in.GetKeyDown("Delete") && caret_ < static_cast<int>(text.size())) {
        int to = NextChar(text, caret_);
        std::string next = text;
        next.erase(static_cast<size_t>(caret_), static_cast<size_t>(to - caret_));
        Set(std::move(next), true);
    }
    if (in.GetKeyDown("Left")) SetCaretPosition(PrevChar(text, caret_));
    if (in.GetKeyDown("Right")) SetCaretPosition(NextChar(text, caret_));
    if (in.GetKeyDown("Home")) SetCaretPosition(0);
    if (in.GetKeyDown("End")) SetCaretPosition(static_cast<int>(text.size()));
    if (in.GetKeyDown("Return") || in.GetKeyDown("Keypad Enter")) EndEdit(false);
    else if (in.GetKeyDown("Escape")) EndEdit(true);
    PlaceCaret();
}

void InputField::PlaceCaret() {
    Text* t = textComponent.Get();
    if (!t || !gameObject()) return;
    Image* caret = caret_image_.Get();
    // The caret object is made at the first focus, then shown and hidden.
    if (!caret && focused_) {
        GameObject* o = GetWorld().CreateObject("Caret", t->gameObject(), true);
        caret = o->AddComponent<Image>();
        caret->raycastTarget = false;
        caret_image_ = caret;
    }
    if (!caret) return;
    caret->GetGameObject().SetActive(focused_);
    if (!focused_) return;
    caret->color = caretColor;
    RectTransform* rt = caret->Rect();
    RectTransform* textRect = t->Rect();
    if (!rt || !textRect) return;
    // Measure the text before the caret with the text's own face and the size it is drawn at
    // (a long text that shrinks to fit its field takes its caret along).
    TextSettings s = t->Settings();
    s.size = t->DrawnFontSize();
    s.wrap = false;
    s.richText = false;
    float before = LayOutText(text.substr(0, static_cast<size_t>(caret_)), s, 0).size.x;
    float all = LayOutText(text, s, 0).size.x;
    float width = textRect->GetRect().width;
    // The remainder 0, 1 or 2 puts none, half or all of the spare width before the text: 200 wide
    // with 100 of text starts at 0, 50 or 100.
    float start = (width - all) * 0.5f * static_cast<float>(static_cast<int>(t->alignment) % 3);
    float height = FontLibrary::Of(GetWorld()).LineSkip(FontLibrary::Of(GetWorld()).Key(s.font, s.size, s.style));
    // Anchor and pivot at the left middle make the anchored x a distance from the text rectangle's
    // left edge.
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({0, 0.5f});
    rt->SetPivot({0, 0.5f});
    rt->SetSizeDelta({caretWidth, height});
    rt->SetAnchoredPosition({start + before, 0});
}

}  // namespace engine
