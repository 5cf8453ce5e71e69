#include "ui/UiComponents.h"

namespace Root {

void RegisterUiComponents() {
    RegisterInputComponents();
    RegisterPopupComponents();
    RegisterSkinComponents();
    RegisterGenericPopupComponents();
    RegisterSelectableComponents();
    RegisterControllerComponents();
}

}  // namespace Root
