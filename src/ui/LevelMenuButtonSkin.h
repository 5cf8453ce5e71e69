#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

class Image;
class SkinableText;

// A level button's parts skinned by state from image types named type + part + state
// ("levelButton" "Background" "Locked"); its text from the text type type + "Text" + state.
class LevelMenuButtonSkin : public engine::Component {
public:
    engine::Weak<Image> background, frame, shadow, shine, highlight, icon;
    engine::Weak<SkinableText> text;

    void SetButtonState(const std::string& type, const std::string& state);
};

}  // namespace Root
