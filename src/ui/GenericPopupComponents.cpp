#include "ui/GenericPopupComponents.h"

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
#include "ui/AspectCommonFrame.h"
#include "ui/CanvasCameraSetter.h"
#include "ui/CodePopup.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ContinuePopup.h"
#include "ui/EventHandler.h"
#include "ui/Fader.h"
#include "ui/ListToDropdown.h"
#include "ui/Notification.h"
#include "ui/RadialSliderHandle.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_FixedScrollRect.h"
#include "ui/ROOT_Greyscale.h"
#include "ui/ScrollRectPopup.h"
#include "ui/ScrollableListPopup.h"
#include "ui/SizeAdjuster.h"
#include "ui/SkeletonGraphicFitter.h"
#include "ui/ToggleHelper.h"
#include "ui/UnlockTimer.h"

namespace Root {

void RegisterGenericPopupComponents() {
    auto& r = engine::ComponentRegistry::Global();
    if (r.Find("ConfirmationPopup")) return;
    r.Register<ConfirmationPopup>("ConfirmationPopup")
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
}

}  // namespace Root
