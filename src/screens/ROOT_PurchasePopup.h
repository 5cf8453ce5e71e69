#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "ui/ConfirmationPopup.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Root {

class Collectible;

// The offer of one collectible for its price; confirm is live only when it can be bought.
class ROOT_PurchasePopup : public ConfirmationPopup {
public:
    // --- Scene fields ---
    engine::Weak<engine::Text> costLabel;
    engine::Weak<engine::Image> image, imageBackground, imageFrame;
    engine::Weak<engine::GameObject> premiumCurrencyIcon, coinIcon;
    engine::Weak<engine::Text> comingSoonDesc;
    engine::Vec2 nativeImageSize{}, nativeFrameSize{};
    bool isCollectiblePurchase = false;

    // Records the picture's and frame's sizes.
    void Start() override { ConfirmationPopup::Start(); }  // TODO(collect)
    // Nothing without a collectible.
    void Open(Collectible* collectible, std::function<void()> onConfirm, std::function<void()> onDecline,
              bool setOnTop) {
        (void)collectible, (void)onConfirm, (void)onDecline, (void)setOnTop;  // TODO(collect)
    }
    using ConfirmationPopup::Open;
    // The premium icon for a collectible offer, else the coin icon.
    void ToggleCurrency() {}  // TODO(collect)
};

}  // namespace Root
