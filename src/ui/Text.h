#pragma once
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"

namespace Root {

struct TextSkin;
class Outline;
class Gradient;
class Shadow;

// The game's text widget; keeps its effects, found when it starts.
class Text : public engine::Text {
public:
    engine::Weak<Outline> _textOutline;
    engine::Weak<Gradient> _textGradient;
    engine::Weak<Shadow> _textShadowColor;  // the first shadow effect (an outline counts)

    void Start() override;

    // Font, size, style, colour, then the outline, gradient and shadow as the record's flags allow.
    virtual void UISkin(const TextSkin* skin);
    // Makes the text's height follow its preferred size (adds a size fitter when missing).
    virtual void FitSize();

    // The effects on this object now (not the kept ones).
    Outline* FindOutline() const;
    Shadow* FindFirstShadow() const;
    Gradient* FindGradient() const;

private:
    void CacheEffects();
    bool cached_ = false;
};

}  // namespace Root
