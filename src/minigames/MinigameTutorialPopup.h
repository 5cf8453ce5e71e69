#pragma once
#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace engine {
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

// The hint popup: the picture and text of the minigame that now receives the level's tick.
class MinigameTutorialPopup : public Popup {
public:
    engine::Weak<engine::Image> _tutorialImage;
    engine::Weak<engine::Text> _tutorialText;
    engine::Weak<engine::RectTransform> _contentRect;
    engine::Weak<engine::HorizontalLayoutGroup> _horizontalLayoutGroup;

    void Start() override;
    void Open() override;
    void LoadTutorialData();
    // The text box takes half the content area less the padding and spacing; the picture
    // keeps its aspect within the box's width (wide) or the area's height (tall).
    void SetTutorialContentSize();
};

}  // namespace Root
