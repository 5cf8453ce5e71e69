#include "ui/UiComponents.h"

namespace Root {

void RegisterUiComponents() {
    RegisterPopupComponents();
    RegisterSkinComponents();
    RegisterGenericPopupComponents();
}

}  // namespace Root
