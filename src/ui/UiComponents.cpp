#include "ui/UiComponents.h"

namespace Root {

void RegisterUiComponents() {
    RegisterPopupComponents();
    RegisterGenericPopupComponents();
}

}  // namespace Root
