#include "minigames/SimpleMinigameComponents.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/MinigameClickButton.h"
#include "minigames/MinigamePUMP.h"
#include "minigames/MinigameQTE.h"
#include "minigames/MinigameSTRUGGLE.h"
#include "minigames/MinigameSlide.h"
#include "ui/SkinableButton.h"
#include "ui/SkinableSlider.h"

namespace Root {

namespace {

void RegisterSimpleActionKinds(engine::ComponentRegistry& r) {
    r.Register<MinigameClickButton>("MinigameClickButton").Base<ROOT_Minigame>();
    r.Register<MinigamePUMP>("MinigamePUMP")
        .Base<ROOT_Minigame>()
        .Field("fill", &MinigamePUMP::fill)
        .Field("fillPercentPerPush", &MinigamePUMP::fillPercentPerPush)
        .Field("instructions", &MinigamePUMP::instructions)
        .Field("dropPercentPerSecond", &MinigamePUMP::dropPercentPerSecond);
    r.Register<MinigameQTE>("MinigameQTE")
        .Base<ROOT_Minigame>()
        .Field("secondsToCompleteFall", &MinigameQTE::secondsToCompleteFall)
        .Field("minimalValue", &MinigameQTE::minimalValue)
        .Field("progressBar", &MinigameQTE::progressBar)
        .Field("buttons", &MinigameQTE::buttons)
        .Field("buttonHints", &MinigameQTE::buttonHints)
        .Field("rightButtonSkin", &MinigameQTE::rightButtonSkin)
        .Field("wrongButtonSkin", &MinigameQTE::wrongButtonSkin)
        .Field("sequences", &MinigameQTE::sequences)
        .Field("maximumAnimationSpeed", &MinigameQTE::maximumAnimationSpeed);
    r.Register<MinigameSTRUGGLE>("MinigameSTRUGGLE")
        .Base<ROOT_Minigame>()
        .Field("dropPerSecond", &MinigameSTRUGGLE::dropPerSecond)
        .Field("dropTimeInterval", &MinigameSTRUGGLE::dropTimeInterval)
        .Field("targetDistance", &MinigameSTRUGGLE::targetDistance)
        .Field("dragRange", &MinigameSTRUGGLE::dragRange);
    r.Register<MinigameSlide>("MinigameSlide")
        .Base<ROOT_Minigame>()
        .Field("requiredSlides", &MinigameSlide::requiredSlides)
        .Field("_counterDisplay", &MinigameSlide::_counterDisplay);
}

}  // namespace

void RegisterSimpleMinigameComponents() {
    auto& r = engine::ComponentRegistry::Global();
    if (r.Find("MinigameClickButton")) return;
    RegisterSimpleActionKinds(r);
}

}  // namespace Root
