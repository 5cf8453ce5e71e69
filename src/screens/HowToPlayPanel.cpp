/*
 * Clones the hint template under the parent once per configured hint, then hides the panel. If the
 * template, the parent or the main configuration is absent, nothing is spawned, yet Init still
 * deactivates the panel.
 */
#include "screens/HowToPlayPanel.h"

#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Root {

void HowToPlayPanel::Init() {
    SpawnHints();
    gameObject()->SetActive(false);
}

// Meant to run once per panel: earlier copies are not cleared, so another call would list every
// hint again.
void HowToPlayPanel::SpawnHints() {
    engine::GameObject* prefab = _hintPrefab.Get();
    engine::GameObject* parent = _hintsParent.Get();
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    const ROOT_MainConfig* main = config ? config->MainConfig.Get() : nullptr;
    if (!prefab || !parent || !main) return;
    for (const HowToPlayHint& hint : main->howToPlayHints) {
        engine::GameObject* copy = engine::SceneLoader::Clone(GetWorld(), *prefab, parent);
        if (!copy) continue;
        copy->SetActive(true);
        if (auto* text = copy->GetComponentInChildren<engine::Text>(true)) {
            text->text = hint.Text();
            // A hint may have only a text or only a picture; the widget left without content is
            // switched off.
            text->SetEnabled(!hint.Text().empty());
        }
        if (auto* image = copy->GetComponent<engine::Image>()) {
            image->sprite = hint.Sprite();
            image->SetEnabled(!hint.Sprite().Empty());
            image->preserveAspect = true;
        }
    }
}

}  // namespace Root
