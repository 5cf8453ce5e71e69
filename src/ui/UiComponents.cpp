#include "ui/UiComponents.h"

namespace Root {

void RegisterUiComponents() {
    RegisterInputComponents();
    RegisterPopupComponents();
    RegisterGenericPopupComponents();
    RegisterSelectableComponents();
    RegisterControllerComponents();
}

}  // namespace Root
