/*
 * Identifies items by their picture and looks up, recipe by recipe, what an input item turns into.
 */
#include "minigames/ItemInput.h"

#include "engine/render/SpriteRenderer.h"
#include "minigames/GunScript.h"

namespace Root {

engine::Sprite ItemInput::GetItemSprite() const {
    if (!inventorySprite.texture.empty()) return inventorySprite;
    const auto* renderer = GetComponent<engine::SpriteRenderer>();
    return renderer ? renderer->sprite : engine::Sprite{};
}

ItemInput* ItemInput::GetOutputItem(const ItemInput* input) const {
    if (!input) return nullptr;
    const engine::Sprite wanted = input->GetItemSprite();
    // Recipes whose input is gone are skipped. The first match decides: if its output is gone the
    // result is null, even when a later recipe would match too.
    for (const Recipe& recipe : recipes)
        if (const ItemInput* in = recipe.input.Get(); in && ObjCell::SamePicture(in->GetItemSprite(), wanted))
            return recipe.output.Get();
    return nullptr;
}

}  // namespace Root
