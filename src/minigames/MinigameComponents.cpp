/*
 * Tells the component registry the name, base type and named fields of the core minigame
 * components, and teaches the field codecs to read and write a tutorial hint.
 * RegisterMinigameComponents does this in one pass, shared types first, and then calls the other
 * minigame families. The codec stands above it because C++ wants an explicit specialization
 * declared before the first use that would instantiate the template for that type. The component
 * headers are included in full, since member pointers and base relations need complete classes.
 */
#include "minigames/MinigameComponents.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/AimMinigameComponents.h"
#include "minigames/DragAndDropMinigameComponents.h"
#include "minigames/HackNSlashMinigameComponents.h"
#include "minigames/HiddenObject.h"
#include "minigames/MinigameCompletePopup.h"
#include "minigames/MinigameElement.h"
#include "minigames/MinigameElementButton.h"
#include "minigames/MinigameElementSlider.h"
#include "minigames/MinigamePopup.h"
#include "minigames/MinigameTutorialPopup.h"
#include "minigames/PuzzleMinigameComponents.h"
#include "minigames/ROOT_CoinReward.h"
#include "minigames/ROOT_Minigame.h"
#include "minigames/ROOT_MinigameManager.h"
#include "minigames/ROOT_PremiumCurrencyReward.h"
#include "minigames/ROOT_StoryBasedReward.h"
#include "minigames/SearchMinigameComponents.h"
#include "minigames/SimpleMinigameComponents.h"
#include "minigames/SliderMinigameComponents.h"
#include "minigames/SortItemsMinigameComponents.h"
#include "minigames/TracingMinigameComponents.h"
#include "ui/InputView.h"
#include "ui/Popup.h"

namespace engine {

// {"Sprite": <sprite>, "TutorialTextId": ".."}
template <>
struct FieldCodec<Root::MinigameTutorialData> {
    // Fails on a value that is not an object, on an unknown key and on a field its own codec
    // rejects. Absent keys are no error: {} succeeds and leaves v as the caller passed it. Fields
    // are read straight into v, so after a failure an earlier key may already have changed it.
    static bool Read(const nlohmann::json& j, Root::MinigameTutorialData& v, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("a minigame hint is {\"Sprite\": .., \"TutorialTextId\": ..}");
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            // Starts false for each key, so the unknown-key branch, which only reports, also ends
            // the read.
            bool read = false;
            if (it.key() == "Sprite") read = FieldCodec<Sprite>::Read(it.value(), v.Sprite, ctx);
            else if (it.key() == "TutorialTextId") read = FieldCodec<std::string>::Read(it.value(), v.TutorialTextId, ctx);
            else ctx.Error("unknown minigame hint field " + it.key());
            if (!read) return false;
        }
        return true;
    }
    // Writes both keys even when their values are empty. A new field needs a branch in Read as
    // well as an entry here, or loading what was saved fails on an unknown key.
    static nlohmann::json Write(const Root::MinigameTutorialData& v, SaveContext& ctx) {
        return {{"Sprite", FieldCodec<Sprite>::Write(v.Sprite, ctx)}, {"TutorialTextId", v.TutorialTextId}};
    }
};

}  // namespace engine

namespace Root {

void RegisterMinigameComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // ROOT_Minigame is the first type registered below, so finding it means this work was already
    // begun, and a repeated call does nothing, the family functions at the end included. Keep it
    // first, or change the name tested here along with it.
    if (r.Find("ROOT_Minigame")) return;
    // The compiler checks the member pointers but not that the strings match them. Renaming a
    // member leaves its registered name as it was, while changing a string cuts off data that
    // still uses the old one.
    r.Register<ROOT_Minigame>("ROOT_Minigame")
        .Base<InputView>()
        .Field("finishDelay", &ROOT_Minigame::finishDelay)
        .Field("closeOnClick", &ROOT_Minigame::closeOnClick)
        .Field("visibleBeforeStart", &ROOT_Minigame::visibleBeforeStart)
        .Field("minigameWithoutPopup", &ROOT_Minigame::minigameWithoutPopup)
        .Field("_minigameTutorialData", &ROOT_Minigame::_minigameTutorialData);
    r.Register<ROOT_MinigameManager>("ROOT_MinigameManager");

    r.Register<HiddenObject>("HiddenObject").Field("clickTarget", &HiddenObject::clickTarget);
    // The reward base goes in before the three rewards that build on it.
    r.Register<ROOT_MinigameReward>("ROOT_MinigameReward");
    r.Register<ROOT_CoinReward>("ROOT_CoinReward").Base<ROOT_MinigameReward>();
    r.Register<ROOT_PremiumCurrencyReward>("ROOT_PremiumCurrencyReward").Base<ROOT_MinigameReward>();
    r.Register<ROOT_StoryBasedReward>("ROOT_StoryBasedReward").Base<ROOT_MinigameReward>();

    // Stars and special currencies come in numbered sets of three. Each has an image, background,
    // frame and animator, and a star also has a progress field, so a fourth star would take five
    // more entries here and a fourth currency four.
    r.Register<MinigamePopup>("MinigamePopup")
        .Base<Popup>()
        .Field("frameObjects", &MinigamePopup::frameObjects)
        .Field("type", &MinigamePopup::type)
        .Field("starsObjects", &MinigamePopup::starsObjects)
        .Field("redArea", &MinigamePopup::redArea)
        .Field("star1Image", &MinigamePopup::star1Image)
        .Field("star2Image", &MinigamePopup::star2Image)
        .Field("star3Image", &MinigamePopup::star3Image)
        .Field("star1Background", &MinigamePopup::star1Background)
        .Field("star2Background", &MinigamePopup::star2Background)
        .Field("star3Background", &MinigamePopup::star3Background)
        .Field("star1Frame", &MinigamePopup::star1Frame)
        .Field("star2Frame", &MinigamePopup::star2Frame)
        .Field("star3Frame", &MinigamePopup::star3Frame)
        .Field("specialCurrency1Image", &MinigamePopup::specialCurrency1Image)
        .Field("specialCurrency2Image", &MinigamePopup::specialCurrency2Image)
        .Field("specialCurrency3Image", &MinigamePopup::specialCurrency3Image)
        .Field("specialCurrency1Background", &MinigamePopup::specialCurrency1Background)
        .Field("specialCurrency2Background", &MinigamePopup::specialCurrency2Background)
        .Field("specialCurrency3Background", &MinigamePopup::specialCurrency3Background)
        .Field("specialCurrency1Frame", &MinigamePopup::specialCurrency1Frame)
        .Field("specialCurrency2Frame", &MinigamePopup::specialCurrency2Frame)
        .Field("specialCurrency3Frame", &MinigamePopup::specialCurrency3Frame)
        .Field("star1Animator", &MinigamePopup::star1Animator)
        .Field("star2Animator", &MinigamePopup::star2Animator)
        .Field("star3Animator", &MinigamePopup::star3Animator)
        .Field("specialCurrency1Animator", &MinigamePopup::specialCurrency1Animator)
        .Field("specialCurrency2Animator", &MinigamePopup::specialCurrency2Animator)
        .Field("specialCurrency3Animator", &MinigamePopup::specialCurrency3Animator)
        .Field("star1Progress", &MinigamePopup::star1Progress)
        .Field("star2Progress", &MinigamePopup::star2Progress)
        .Field("star3Progress", &MinigamePopup::star3Progress)
        .Field("progressSlider", &MinigamePopup::progressSlider)
        .Field("upButton", &MinigamePopup::upButton)
        .Field("downButton", &MinigamePopup::downButton)
        .Field("rightButton", &MinigamePopup::rightButton)
        .Field("leftButton", &MinigamePopup::leftButton)
        .Field("rotateRightButton", &MinigamePopup::rotateRightButton)
        .Field("rotateLeftButton", &MinigamePopup::rotateLeftButton)
        .Field("RestartButton", &MinigamePopup::RestartButton)
        .Field("PlayButton", &MinigamePopup::PlayButton)
        .Field("HintButton", &MinigamePopup::HintButton)
        .Field("counter", &MinigamePopup::counter)
        .Field("counterText", &MinigamePopup::counterText);
    r.Register<MinigameTutorialPopup>("MinigameTutorialPopup")
        .Base<Popup>()
        .Field("_tutorialImage", &MinigameTutorialPopup::_tutorialImage)
        .Field("_tutorialText", &MinigameTutorialPopup::_tutorialText)
        .Field("_contentRect", &MinigameTutorialPopup::_contentRect);
    r.Register<MinigameCompletePopup>("MinigameCompletePopup").Base<Popup>();

    // Registered ahead of the button and the slider, which both name it as their base.
    r.Register<MinigameElement>("MinigameElement");
    r.Register<MinigameElementButton>("MinigameElementButton").Base<MinigameElement>();
    r.Register<MinigameElementSlider>("MinigameElementSlider").Base<MinigameElement>().Field("handle", &MinigameElementSlider::handle);
    // By now the minigame base, the popups and the elements are registered, so a family can build
    // on them.
    RegisterTracingMinigameComponents();
    RegisterSimpleMinigameComponents();
    RegisterSearchMinigameComponents();
    RegisterHackNSlashMinigameComponents();
    RegisterDragAndDropMinigameComponents();
    RegisterSortItemsMinigameComponents();
    RegisterAimMinigameComponents();
    RegisterSliderMinigameComponents();
    RegisterPuzzleMinigameComponents();
}

}  // namespace Root
