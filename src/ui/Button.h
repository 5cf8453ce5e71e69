#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "engine/ui/Selectable.h"

namespace engine {
class RectTransform;
}

namespace Root {

struct ButtonSkin;
class Image;
class Text;
class PlatfromButtonImage;

// The game's button: named image parts a skin can change, a selection frame shown while it
// is selected, the hover sound, and the hub's ButtonClick after its own click handlers (the
// hub logs its object's name).
class Button : public engine::Button {
public:
    static inline const std::string SELF_NAME = "button_self";
    static inline const std::string SHADOW_NAME = "button_shadow";
    static inline const std::string TEXT_NAME = "button_text";
    static inline const std::string ICON_NAME = "button_icon";

    engine::Weak<Image> selectionFrame;
    engine::Weak<Image> background;
    engine::Weak<Image> shadow;
    engine::Weak<Image> frame;
    engine::Weak<Image> highlight;
    engine::Weak<Image> shine;
    engine::Weak<Image> icon;
    engine::Weak<Text> text;
    engine::Weak<PlatfromButtonImage> platformButtonImage;

    bool IsDown() const { return isDown_; }

    void Start() override;
    void Press() override;
    void OnSelect(engine::BaseEventData& e) override;
    void OnDeselect(engine::BaseEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    // Tells the input layer the UI has served this input, so gameplay does not take the click.
    virtual void LockGameplayClick();
    // Gives the label a translator when it has none.
    virtual void Translate();
    // State colours when the background's colour changes, then each part, the label and the icon.
    virtual void UISkin(const ButtonSkin* skin);

    void DisplaySelectionFrame(bool show);
    // Whether the whole button lies inside the screen as the gameplay camera sees it.
    bool IsFullyVisible() const;

protected:
    engine::RectTransform* RectTransformCached() const;

private:
    void PlayHoverSound();
    bool isDown_ = false;
    mutable engine::Weak<engine::RectTransform> _rectTransform;
};

}  // namespace Root
