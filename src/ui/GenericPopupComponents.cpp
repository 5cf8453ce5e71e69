/*
 * Ties component names to C++ types in the global component registry, and field names to the
 * members that hold their values. One function does it all, chaining bases and fields onto the
 * result of each Register call. The popups come first and name Popup as their base; the smaller
 * components follow, two of them built on another base. A lookup of the first registered name ends
 * a repeated call early. The includes are needed because a pointer to a member requires the
 * complete class.
 */
#include "ui/UiComponents.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/AccessorsActivatorScript.h"
#include "ui/AnimatorTriggerer.h"
#include "ui/ArrayLayoutShower.h"
#include "ui/CutsceneCommonFrame.h"
#include "ui/CanvasCameraSetter.h"
#include "ui/CodePopup.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ContinuePopup.h"
#include "ui/EventHandler.h"
#include "ui/Fader.h"
#include "ui/ListToDropdown.h"
#include "ui/Popup.h"
#include "ui/Notification.h"
#include "ui/RadialSliderHandle.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_CoinsLabelMenu.h"
#include "ui/ROOT_DebugPanel.h"
#include "ui/ROOT_FixedScrollRect.h"
#include "ui/ROOT_Greyscale.h"
#include "ui/ScrollRectPopup.h"
#include "ui/SelectableSlotRaycastAccessor.h"
#include "ui/ScrollableListPopup.h"
#include "ui/SizeAdjuster.h"
#include "ui/SkeletonGraphicFitter.h"
#include "ui/Text.h"
#include "ui/ToggleHelper.h"
#include "ui/UnlockTimer.h"

namespace Root {

// Popup, ROOT_BackButtonMenu and engine::ScrollRect appear here as bases without being registered
// here themselves.
void RegisterGenericPopupComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // ConfirmationPopup stands for the whole set. It is registered first, so finding it means the
    // rest was handled by an earlier call. If its name changes below, change it here too, or a
    // second call would register everything again.
    if (r.Find("ConfirmationPopup")) return;
    // The string is the key and the member pointer is the storage. Renaming a C++ member leaves
    // the key alone, while editing the string changes the name under which the field is known.
    r.Register<ConfirmationPopup>("ConfirmationPopup")
        .Base<Popup>()
        .Field("titleText", &ConfirmationPopup::titleText)
        .Field("descriptionText", &ConfirmationPopup::descriptionText)
        .Field("okText", &ConfirmationPopup::okText)
        .Field("cancelText", &ConfirmationPopup::cancelText)
        .Field("confirmButton", &ConfirmationPopup::confirmButton)
        .Field("declineButton", &ConfirmationPopup::declineButton)
        .Field("optionalYesImage", &ConfirmationPopup::optionalYesImage)
        .Field("optionalNoImage", &ConfirmationPopup::optionalNoImage)
        .Field("cloudSaveButtonsParent", &ConfirmationPopup::cloudSaveButtonsParent)
        .Field("facebookButton", &ConfirmationPopup::facebookButton)
        .Field("appleButton", &ConfirmationPopup::appleButton);
    // The keys repeat the member names exactly, leading underscore included.
    r.Register<ContinuePopup>("ContinuePopup")
        .Base<Popup>()
        .Field("_text", &ContinuePopup::_text)
        .Field("_switchContinueGO", &ContinuePopup::_switchContinueGO);
    r.Register<CodePopup>("CodePopup")
        .Base<Popup>()
        .Field("headerText", &CodePopup::headerText)
        .Field("messageText", &CodePopup::messageText)
        .Field("inputField", &CodePopup::inputField)
        .Field("confirmButton", &CodePopup::confirmButton)
        .Field("cancelButton", &CodePopup::cancelButton)
        .Field("code", &CodePopup::code);
    r.Register<ScrollRectPopup>("ScrollRectPopup")
        .Base<Popup>().Field("firstElement", &ScrollRectPopup::firstElement);
    // Plain settings such as scrollTime are registered in the same way as references to other
    // objects; the member's type, not the call, tells them apart. The underscored members must
    // stay accessible from this function.
    r.Register<ScrollableListPopup>("ScrollableListPopup")
        .Base<Popup>()
        .Field("scrollbar", &ScrollableListPopup::scrollbar)
        .Field("_scrollRect", &ScrollableListPopup::_scrollRect)
        .Field("scrollTime", &ScrollableListPopup::scrollTime)
        .Field("nextButton", &ScrollableListPopup::nextButton)
        .Field("prevButton", &ScrollableListPopup::prevButton)
        .Field("rowTemplate", &ScrollableListPopup::rowTemplate)
        .Field("_scrollPerRow", &ScrollableListPopup::_scrollPerRow);

    // From here on a registration without a Base call declares no parent, so the fields listed
    // with it are all that this function exposes for the type.
    r.Register<AspectCommonFrame>("AspectCommonFrame").Field("_rectTransform", &AspectCommonFrame::_rectTransform);
    r.Register<UnlockTimer>("UnlockTimer").Field("_label", &UnlockTimer::_label);
    r.Register<Fader>("Fader")
        .Field("_animation", &Fader::_animation)
        .Field("minTime", &Fader::minTime)
        .Field("maxTime", &Fader::maxTime);
    r.Register<RadialSliderHandle>("RadialSliderHandle").Field("slider", &RadialSliderHandle::slider);
    r.Register<SizeAdjuster>("SizeAdjuster")
        .Field("sourceTransform", &SizeAdjuster::sourceTransform)
        .Field("targetCollider", &SizeAdjuster::targetCollider);
    r.Register<SkeletonGraphicFitter>("SkeletonGraphicFitter").Field("_rectTransform", &SkeletonGraphicFitter::_rectTransform);
    r.Register<Notification>("Notification")
        .Field("label", &Notification::label)
        .Field("animator", &Notification::animator);
    r.Register<ROOT_Greyscale>("ROOT_Greyscale").Field("graphic", &ROOT_Greyscale::graphic);
    // A name without fields makes the type known to the registry while exposing none of its
    // members here.
    r.Register<CanvasCameraSetter>("CanvasCameraSetter");
    r.Register<AnimatorTriggerer>("AnimatorTriggerer").Field("animator", &AnimatorTriggerer::animator);
    // The base is the engine's scroll rect, so just the field that this class adds is listed.
    r.Register<ROOT_FixedScrollRect>("ROOT_FixedScrollRect")
        .Base<engine::ScrollRect>()
        .Field("handleSize", &ROOT_FixedScrollRect::handleSize);
    r.Register<ArrayLayoutShower>("ArrayLayoutShower");
    r.Register<EventHandler>("EventHandler");
    // This one builds on ROOT_BackButtonMenu, not on Popup like the classes at the top.
    r.Register<ROOT_CoinsLabelMenu>("ROOT_CoinsLabelMenu")
        .Base<ROOT_BackButtonMenu>()
        .Field("coinsCount", &ROOT_CoinsLabelMenu::coinsCount);
    r.Register<ROOT_ButtonBlocker>("ROOT_ButtonBlocker");
    r.Register<AccessorsActivatorScript>("AccessorsActivatorScript")
        .Field("initialSlotsToActivate", &AccessorsActivatorScript::initialSlotsToActivate);
    r.Register<ROOT_DebugPanel>("ROOT_DebugPanel")
        .Field("buttons", &ROOT_DebugPanel::buttons)
        .Field("subPanels", &ROOT_DebugPanel::subPanels);
}

}  // namespace Root
