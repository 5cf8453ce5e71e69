#include "ui/UiComponents.h"

namespace Root {

void RegisterUiComponents() {
    RegisterPopupComponents();
    RegisterGenericPopupComponents();
    RegisterControllerComponents();
}

}  // namespace Root
