#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Match3 {

// A panel's references for the scene's tools; the duel reads the panels, not this.
class M3_CharacterHud : public engine::Component {
public:
    // --- Scene fields ---
    engine::Weak<engine::Text> characterNameText;
    engine::Weak<engine::Slider> characterHealthSlider;
    engine::Weak<engine::Text> coinNumber, diamondNumber;
    engine::Weak<engine::Slider> fireSlider, iceSlider;

    engine::Text* CharacterNameText() const { return characterNameText.Get(); }
    engine::Slider* CharacterHealthSlider() const { return characterHealthSlider.Get(); }
    engine::Text* CoinNumber() const { return coinNumber.Get(); }
    engine::Text* DiamondNumber() const { return diamondNumber.Get(); }
    engine::Slider* FireSlider() const { return fireSlider.Get(); }
    engine::Slider* IceSlider() const { return iceSlider.Get(); }
};

}  // namespace Match3
