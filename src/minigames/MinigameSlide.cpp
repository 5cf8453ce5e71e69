/*
 * Counts the ends a slider reaches, accepting an end only if it differs from the last one, and
 * finishes when the count gets to zero. The start puts the sliders at their minimum and hides a
 * canvas and a dim object found by name; the finish restores both from the states stored then.
 * Both are held weakly, so one destroyed in between is skipped.
 */
#include "minigames/MinigameSlide.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/MinigameElementSlider.h"

namespace Root {

void MinigameSlide::OnStart() {
    // Each run asks for the scene's count again, from the slider's minimum.
    if (sceneRequiredSlides_ < 0) sceneRequiredSlides_ = requiredSlides;
    // The count runs down in place, so the scene's value is kept aside at the first start, while
    // the copy is still -1. With 3 in the scene a run ends at 0 and the next begins at 3.
    requiredSlides = sceneRequiredSlides_;
    _previousExtremumIsMax = false;
    for (const engine::Weak<MinigameElement>& element : minigameElements)
        if (auto* s = dynamic_cast<MinigameElementSlider*>(element.Get()))
            if (engine::Slider* bar = s->slider.Get()) bar->SetValueWithoutNotify(bar->minValue);

    ROOT_Minigame::OnStart();
    // If the base's start has ended the run, its finish is already past and nothing would restore
    // what is hidden below.
    if (finished) return;
    engine::World& world = GetWorld();
    engine::GameObject* popup = world.FindByName("MinigamePopup1024x768", true);
    engine::Canvas* canvas = popup ? popup->GetComponent<engine::Canvas>() : nullptr;
    if (canvas) {
        canvasWasEnabled_ = canvas->Enabled();
        canvas->SetEnabled(false);
    } else {
        LogWarning("no canvas on a MinigamePopup1024x768 to hide");
    }
    hiddenCanvas_.Reset(canvas);
    engine::GameObject* dim = world.FindByName("StoryPopupDim", true);
    if (dim) {
        dimWasActive_ = dim->ActiveSelf();
        dim->SetActive(false);
    } else {
        LogWarning("no StoryPopupDim to hide");
    }
    hiddenDim_.Reset(dim);
}

void MinigameSlide::OnMinigameFinish(bool interrupted) {
    if (finished) return;
    // Given back before the popup closes, so its close finds them as it left them.
    RestoreScreen();
    ROOT_Minigame::OnMinigameFinish(interrupted);
}

void MinigameSlide::RestoreScreen() {
    if (engine::Canvas* canvas = hiddenCanvas_.Get()) canvas->SetEnabled(canvasWasEnabled_);
    if (engine::GameObject* dim = hiddenDim_.Get()) dim->SetActive(dimWasActive_);
    hiddenCanvas_.Reset(nullptr);
    hiddenDim_.Reset(nullptr);
}

void MinigameSlide::OnSliderMaxValue(MinigameElementSlider* /*slider*/) {
    // The ends maximum, maximum, minimum count as two slides: the repeat is ignored.
    if (_previousExtremumIsMax) return;
    _previousExtremumIsMax = true;
    Count();
}

void MinigameSlide::OnSliderMinValue(MinigameElementSlider* /*slider*/) {
    if (!_previousExtremumIsMax) return;
    _previousExtremumIsMax = false;
    Count();
}

void MinigameSlide::Count() {
    --requiredSlides;
    // The last slide finishes the run first and then writes "x 0".
    CheckCounter();
    UpdateDisplay();
}

void MinigameSlide::UpdateDisplay() {
    if (engine::Text* text = _counterDisplay.Get()) text->text = "x " + std::to_string(requiredSlides);
}

void MinigameSlide::CheckCounter() {
    if (requiredSlides <= 0) OnMinigameFinish(false);
}

}  // namespace Root
