/*
 * Describes the front-end components to the engine's global ComponentRegistry: each class gets a
 * type name, the class it extends where one is named, and a list of field names tied to member
 * pointers. Nothing is created or opened here; the function only fills the registry. A base that
 * is itself registered here comes before the types that name it, as with the journal rows, the
 * preview slots and the cutscenes. Menu, Popup, ScrollRectPopup and MenuBackground are named as
 * bases but are not registered in this function.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/Cutscene.h"
#include "screens/CutsceneBackground.h"
#include "screens/IntroScenePreviewSlot.h"
#include "screens/OutroScenePreviewSlot.h"
#include "screens/PreviousGameInfoPopup.h"
#include "screens/PrivacyPolicyPopup.h"
#include "screens/ROOT_COMMON_StoryJournalPopup.h"
#include "screens/ROOT_IntroStoryJournalRow.h"
#include "screens/ROOT_MainMenu.h"
#include "screens/ROOT_OutroStoryJournalRow.h"
#include "screens/ROOT_StoryJournalRow.h"
#include "screens/ScenePreviewPopup.h"
#include "screens/ScenePreviewRectScroller.h"
#include "screens/ScenePreviewSlot.h"
#include "screens/ScreenComponents.h"
#include "screens/SkeletalCutscene.h"
#include "ui/Menu.h"
#include "ui/MenuBackground.h"
#include "ui/ScrollRectPopup.h"
#include "ui/SkinableImage.h"

namespace Root {

// The compiler checks the member pointers but not the strings beside them. After a member is
// renamed, the pointer must follow or the build fails, while the old string goes on compiling and
// keeps the field's registered name unchanged. In this function every string equals its member's
// name, leading underscore included.
void RegisterFrontEndComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // Only the main menu's own additions are listed in this chain; whatever Menu offers is brought
    // in by naming it as the base, so a field of Menu does not belong here.
    r.Register<ROOT_MainMenu>("ROOT_MainMenu")
        .Base<Menu>()
        .Field("welcomeText", &ROOT_MainMenu::welcomeText)
        .Field("playerName", &ROOT_MainMenu::playerName)
        .Field("logo", &ROOT_MainMenu::logo)
        .Field("plusMinusSwitchIcon", &ROOT_MainMenu::plusMinusSwitchIcon)
        .Field("changeProfileButton", &ROOT_MainMenu::changeProfileButton)
        .Field("playButton", &ROOT_MainMenu::playButton)
        .Field("cloudSaveButton", &ROOT_MainMenu::cloudSaveButton)
        .Field("settingsButton", &ROOT_MainMenu::settingsButton)
        .Field("multiplayerButton", &ROOT_MainMenu::multiplayerButton)
        .Field("languageButton", &ROOT_MainMenu::languageButton)
        .Field("publisherServicesButton", &ROOT_MainMenu::publisherServicesButton)
        .Field("otherGamesButton", &ROOT_MainMenu::otherGamesButton)
        .Field("profileRect", &ROOT_MainMenu::profileRect)
        .Field("startPanelRect", &ROOT_MainMenu::startPanelRect);

    // The link buttons are bound as one template and one parent instead of a field per button, so
    // their number is not fixed by this registration.
    r.Register<PrivacyPolicyPopup>("PrivacyPolicyPopup")
        .Base<Popup>()
        .Field("message", &PrivacyPolicyPopup::message)
        .Field("disclaimer", &PrivacyPolicyPopup::disclaimer)
        .Field("linkButtonTemplate", &PrivacyPolicyPopup::linkButtonTemplate)
        .Field("linkButtonsParent", &PrivacyPolicyPopup::linkButtonsParent)
        .Field("acceptButton", &PrivacyPolicyPopup::acceptButton);
    // Underscored and plain names are mixed in this class, and the strings follow the members
    // exactly: "_actionButton" has the underscore, "contentLayoutRectTransform" has none.
    r.Register<PreviousGameInfoPopup>("PreviousGameInfoPopup")
        .Base<Popup>()
        .Field("_descriptionText", &PreviousGameInfoPopup::_descriptionText)
        .Field("_chapterIcon", &PreviousGameInfoPopup::_chapterIcon)
        .Field("_actionButton", &PreviousGameInfoPopup::_actionButton)
        .Field("contentLayoutRectTransform", &PreviousGameInfoPopup::contentLayoutRectTransform)
        .Field("_storeGameID", &PreviousGameInfoPopup::_storeGameID);

    // The row names no base. Its fields come in intro and outro pairs, followed by the level
    // number text and the buttons' parent, which belong to the row as a whole.
    r.Register<ROOT_StoryJournalRow>("ROOT_StoryJournalRow")
        .Field("introButton", &ROOT_StoryJournalRow::introButton)
        .Field("outroButton", &ROOT_StoryJournalRow::outroButton)
        .Field("introButtonText", &ROOT_StoryJournalRow::introButtonText)
        .Field("outroButtonText", &ROOT_StoryJournalRow::outroButtonText)
        .Field("introLockedIcon", &ROOT_StoryJournalRow::introLockedIcon)
        .Field("outroLockedIcon", &ROOT_StoryJournalRow::outroLockedIcon)
        .Field("introEyeIcon", &ROOT_StoryJournalRow::introEyeIcon)
        .Field("outroEyeIcon", &ROOT_StoryJournalRow::outroEyeIcon)
        .Field("levelNumberText", &ROOT_StoryJournalRow::levelNumberText)
        .Field("_buttonsParent", &ROOT_StoryJournalRow::_buttonsParent);
    // The intro and outro rows add no field names of their own. They have separate type names so
    // that each can be told from the plain row, while the ten fields above are described once, on
    // the base.
    r.Register<ROOT_IntroStoryJournalRow>("ROOT_IntroStoryJournalRow").Base<ROOT_StoryJournalRow>();
    r.Register<ROOT_OutroStoryJournalRow>("ROOT_OutroStoryJournalRow").Base<ROOT_StoryJournalRow>();
    // Three template fields sit side by side, plain, intro and outro, matching the three row types
    // registered above. A new kind of row would need its own type entry as well as a template
    // field here.
    r.Register<ROOT_COMMON_StoryJournalPopup>("ROOT_COMMON_StoryJournalPopup")
        .Base<ScrollRectPopup>()
        .Field("layoutGroup", &ROOT_COMMON_StoryJournalPopup::layoutGroup)
        .Field("rowTemplate", &ROOT_COMMON_StoryJournalPopup::rowTemplate)
        .Field("introRowTemplate", &ROOT_COMMON_StoryJournalPopup::introRowTemplate)
        .Field("outroRowTemplate", &ROOT_COMMON_StoryJournalPopup::outroRowTemplate)
        .Field("contentLayoutRectTransform", &ROOT_COMMON_StoryJournalPopup::contentLayoutRectTransform)
        .Field("_scenePreviewButton", &ROOT_COMMON_StoryJournalPopup::_scenePreviewButton)
        .Field("_scenePreviewPopup", &ROOT_COMMON_StoryJournalPopup::_scenePreviewPopup);

    // Nine fields for the intro half and the same nine for the outro half. The halves are bound
    // one by one, so a widget added to both needs two entries. The derived slots use this same
    // set: IntroScenePreviewSlot, for one, writes to widgets of both halves.
    r.Register<ScenePreviewSlot>("ScenePreviewSlot")
        .Field("introButton", &ScenePreviewSlot::introButton)
        .Field("introCurtainTm", &ScenePreviewSlot::introCurtainTm)
        .Field("introCurtainMl", &ScenePreviewSlot::introCurtainMl)
        .Field("introLockIcon", &ScenePreviewSlot::introLockIcon)
        .Field("introMovieIcon", &ScenePreviewSlot::introMovieIcon)
        .Field("introWatchedIcon", &ScenePreviewSlot::introWatchedIcon)
        .Field("introTitle", &ScenePreviewSlot::introTitle)
        .Field("introTitleMl", &ScenePreviewSlot::introTitleMl)
        .Field("introNumberMl", &ScenePreviewSlot::introNumberMl)
        .Field("outroButton", &ScenePreviewSlot::outroButton)
        .Field("outroCurtainTm", &ScenePreviewSlot::outroCurtainTm)
        .Field("outroCurtainMl", &ScenePreviewSlot::outroCurtainMl)
        .Field("outroLockIcon", &ScenePreviewSlot::outroLockIcon)
        .Field("outroMovieIcon", &ScenePreviewSlot::outroMovieIcon)
        .Field("outroWatchedIcon", &ScenePreviewSlot::outroWatchedIcon)
        .Field("outroTitle", &ScenePreviewSlot::outroTitle)
        .Field("outroTitleMl", &ScenePreviewSlot::outroTitleMl)
        .Field("outroNumberMl", &ScenePreviewSlot::outroNumberMl);
    // These two differ from the base slot in behaviour, not in fields: IntroScenePreviewSlot
    // overrides UpdateState and fills the inherited widgets in its own way. A field added to
    // ScenePreviewSlot's entry is therefore described for them too.
    r.Register<IntroScenePreviewSlot>("IntroScenePreviewSlot").Base<ScenePreviewSlot>();
    r.Register<OutroScenePreviewSlot>("OutroScenePreviewSlot").Base<ScenePreviewSlot>();
    // As in the journal popup, the plain, intro and outro slots each have a template field. The
    // scroll buttons and the speed are bound on the popup itself, not on the scroller registered
    // next.
    r.Register<ScenePreviewPopup>("ScenePreviewPopup")
        .Base<ScrollRectPopup>()
        .Field("slotTemplate", &ScenePreviewPopup::slotTemplate)
        .Field("introSlotTemplate", &ScenePreviewPopup::introSlotTemplate)
        .Field("outroSlotTemplate", &ScenePreviewPopup::outroSlotTemplate)
        .Field("scrollLeftButton", &ScenePreviewPopup::scrollLeftButton)
        .Field("scrollRightButton", &ScenePreviewPopup::scrollRightButton)
        .Field("scrollSpeed", &ScenePreviewPopup::scrollSpeed);
    // The scroller refers to the popup by a field of its own, so the link between the two is data
    // to be filled in, not something this registration sets up.
    r.Register<ScenePreviewRectScroller>("ScenePreviewRectScroller")
        .Field("_containerRect", &ScenePreviewRectScroller::_containerRect)
        .Field("scenePreviewPopup", &ScenePreviewRectScroller::scenePreviewPopup);

    // No field is listed because the class's one data member is the end callback, which Play
    // receives at run time and Finish clears.
    r.Register<Cutscene>("Cutscene");
    // Its one field is the skeleton animation; the end callback stays with the base and is not
    // described here either.
    r.Register<SkeletalCutscene>("SkeletalCutscene").Base<Cutscene>().Field("skeletonAnimation", &SkeletalCutscene::skeletonAnimation);
    // This field is a vector of Weak references, so one name covers any number of pieces. The
    // background does not own them, and a reader of the list must expect an entry whose object is
    // gone.
    r.Register<CutsceneBackground>("CutsceneBackground").Base<MenuBackground>().Field("cutscenes", &CutsceneBackground::cutscenes);
}

}  // namespace Root
