#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "story/BubbleComponent.h"

namespace engine {
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

// Kind Compound: two item icons with a sign between them that merge into one as a machine
// combines them. The bubble stays where it was shown.
class BubbleComponentCompound : public BubbleComponent {
public:
    static constexpr const char* kWidthAnimation = "fromXtoX";
    static constexpr const char* kHeightAnimation = "fromYtoY";
    engine::Weak<engine::RectTransform> compoundItemsRT, rightItemRT, leftItemRT, signRT;
    engine::Weak<engine::Image> rightItemRI, leftItemRI;
    engine::Weak<engine::Text> signT;

    void Awake() override;
    void SetBubble(Bubble* bubble) override;
    void Init() override;
    void ComponentSpecificUpdate() override;
    void SubscribeToEvents() override;
    // One more ingredient joins: the added icon glides onto the left one, which then turns
    // into the merged sprite.
    void AddCompoundItem(const engine::Sprite* added, const engine::Sprite* merged, bool closeAfterCombine);
    void SetWidth(float v);
    void SetHeight(float v);
    void SetItemAlpha(float alpha);
    void OnMovingRightItemComplete();
    void OnSetAlpha(float alpha);
    void OnDeactivate() { hasUpdatedItem_ = false; }
    bool HasWaitingMergedSprite() const { return hasUpdatedItem_; }

private:
    void Resize();
    void ShowIcon(engine::Image* image, engine::RectTransform* rect, const engine::Sprite& sprite);
    engine::Sprite _updatedItem;
    bool hasUpdatedItem_ = false;
    bool _shouldCloseAfterCombine = false;
    std::string _signSymbol;
};

}  // namespace Root
