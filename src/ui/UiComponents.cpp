#include "ui/UiComponents.h"

namespace Root {

void RegisterUiComponents() {
    RegisterPopupComponents();
    RegisterGenericPopupComponents();
    RegisterSelectableComponents();
    RegisterControllerComponents();
}

}  // namespace Root
