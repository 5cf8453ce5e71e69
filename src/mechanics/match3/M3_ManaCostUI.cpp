#include "mechanics/match3/M3_ManaCostUI.h"

#include <string>

#include "engine/ui/Text.h"
#include "ui/SkinableImage.h"

namespace Match3 {

void M3_ManaCostUI::Init(const engine::Sprite& sprite, int32_t cost) {
    // Without a picture the entry shows its amount alone rather than a blank square.
    if (Root::SkinableImage* image = manaImage.Get()) {
        image->sprite = sprite;
        image->SetEnabled(!sprite.Empty());
    }
    if (engine::Text* label = costText.Get()) label->text = std::to_string(cost);
}

}  // namespace Match3
