#include "ui/UiComponents.h"

namespace Root {

void RegisterUiComponents() {
    RegisterInputComponents();
    RegisterPopupComponents();
    RegisterSkinComponents();
    RegisterSelectableComponents();
    RegisterGenericPopupComponents();
}

}  // namespace Root
