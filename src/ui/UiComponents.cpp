#include "ui/UiComponents.h"

namespace Root {

void RegisterUiComponents() {
    RegisterPopupComponents();
}

}  // namespace Root
