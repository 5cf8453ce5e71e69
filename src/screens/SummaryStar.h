#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "screens/BriefingStar.h"

namespace engine {
class Image;
}

namespace Root {

class Image;
class Text;

// One star of the summary's row: its fill icon (the briefing star's), the diamond marker of
// a newly earned reward and the score threshold under it. CanAnimate tells the popup's fill
// receivers that the star was earned and plays its full fill.
class SummaryStar : public BriefingStar {
public:
    engine::Weak<engine::GameObject> diamondMarker;
    engine::Weak<Image> diamondMarkerIcon;
    engine::Weak<engine::GameObject> _threshold;
    engine::Weak<Text> tresholdText;
    bool CanAnimate = false;

    engine::GameObject* DiamonMarker() const { return diamondMarker.Get(); }
    Image* DiamonMarkerIcon() const { return diamondMarkerIcon.Get(); }
    Text* TresholdText() const { return tresholdText.Get(); }

    // Shown, its icon a vertical fill, then ResetUI; the briefing star's own reset is not
    // run: the summary's clips place the star.
    void Init() override;
    // Not animating; diamond marker and threshold hidden.
    void ResetUI();
    void ToggleDiamonMarker(bool show);
    void ToggleThreshold(bool show);
    void SetThresholdText(const std::string& text);
    void ToggleAnimationAbility(bool canAnimate) { CanAnimate = canAnimate; }
    void SetStarSprite(const engine::Sprite& sprite);
    engine::Image* GetIcon() const { return icon.Get(); }
};

}  // namespace Root
