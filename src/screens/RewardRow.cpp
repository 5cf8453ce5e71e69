/*
 * Clones a row template under a parent and fills in its picture and text. The result is null if
 * the clone fails, so callers have to test it even when they pass both objects.
 */
#include "screens/RewardRow.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Root {

engine::GameObject* RewardRow::Spawn(engine::GameObject* rowTemplate, engine::GameObject* parent,
                                     const engine::Sprite& icon, const std::string& text) {
    if (!rowTemplate || !parent) return nullptr;
    engine::GameObject* row = engine::SceneLoader::Clone(parent->GetWorld(), *rowTemplate, parent);
    if (!row) return nullptr;
    // Lets the template itself be kept inactive.
    row->SetActive(true);
    // A row without an image or a text is still returned, with that part skipped.
    if (auto* image = row->GetComponentInChildren<engine::Image>(true)) image->sprite = icon;
    if (auto* label = row->GetComponentInChildren<engine::Text>(true)) label->text = text;
    return row;
}

}  // namespace Root
