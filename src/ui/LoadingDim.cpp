/*
 * Switches the loading overlay, fills its message and turns its icon in steps rather than
 * smoothly.
 */
#include "ui/LoadingDim.h"

#include <cmath>

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "ui/ROOT_LanguageManager.h"

namespace Root {

void LoadingDim::SetActive(bool active, const std::string& text) {
    GetGameObject().SetActive(active);
    if (!active) return;
    if (ROOT_LanguageManager* language = Reach<ROOT_LanguageManager>()) language->AddFontHandler(message.Get());
    if (engine::Transform* icon = loadingIcon.Get()) icon->SetLocalRotation(0);
    SetMessage(text);
}

void LoadingDim::SetMessage(const std::string& text) {
    if (engine::Text* label = message.Get()) label->text = text;
}

void LoadingDim::Update() {
    // Checked before this frame's time is added, so the turn comes one update after the interval
    // is reached; time beyond it is dropped.
    if (timer_ >= tickInterval) {
        // Positive angles turn counter-clockwise on screen.
        if (engine::Transform* icon = loadingIcon.Get()) icon->SetLocalRotation(std::fmod(icon->LocalRotation() - rotationPerTick, 360.0f));
        timer_ = 0;
    }
    timer_ += GetWorld().GetTime().DeltaTime();
}

}  // namespace Root
