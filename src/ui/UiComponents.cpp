/*
 * Runs the group registrations in a fixed order, input first because later views build on it.
 */
#include "ui/UiComponents.h"

namespace Root {

void RegisterUiComponents() {
    RegisterInputComponents();
    RegisterPopupComponents();
    RegisterLanguageComponents();
    RegisterSkinComponents();
    RegisterGenericPopupComponents();
    RegisterSelectableComponents();
    RegisterControllerComponents();
}

}  // namespace Root
