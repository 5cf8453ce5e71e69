#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace Root {

class Image;
class Text;

// One star of the summary's row: its fill icon, the diamond marker of a newly earned
// reward and the score threshold under it. CanAnimate tells the popup's fill receivers
// that the star was earned and plays its full fill.
class SummaryStar : public engine::Component {
public:
    // The briefing star's part: the star's icon.
    engine::Weak<Image> icon;
    engine::Weak<engine::GameObject> diamondMarker;
    engine::Weak<Image> diamondMarkerIcon;
    engine::Weak<engine::GameObject> _threshold;
    engine::Weak<Text> tresholdText;
    bool CanAnimate = false;

    engine::GameObject* DiamonMarker() const { return diamondMarker.Get(); }
    Image* DiamonMarkerIcon() const { return diamondMarkerIcon.Get(); }
    Text* TresholdText() const { return tresholdText.Get(); }

    // Shown, its icon a vertical fill, then ResetUI.
    virtual void Init() {}  // TODO(summary)
    // Not animating; diamond marker and threshold hidden.
    void ResetUI() {}  // TODO(summary)
    void ToggleDiamonMarker(bool /*show*/) {}  // TODO(summary)
    void ToggleThreshold(bool /*show*/) {}     // TODO(summary)
    void SetThresholdText(const std::string& /*text*/) {}  // TODO(summary)
    void ToggleAnimationAbility(bool /*canAnimate*/) {}     // TODO(summary)
    void SetStarSprite(const engine::Sprite& /*sprite*/) {}  // TODO(summary)
    Image* GetIcon() const { return {}; }  // TODO(summary)
};

}  // namespace Root
