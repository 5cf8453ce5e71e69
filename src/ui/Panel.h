#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

struct PanelSkin;
class Image;
class Text;

// A plain panel of a background, a frame and a text that a panel skin changes.
class Panel : public engine::Component {
public:
    engine::Weak<Image> background;
    engine::Weak<Image> frame;
    engine::Weak<Text> text;

    virtual void UISkin(const PanelSkin* skin);
};

}  // namespace Root
