#include "ui/UiComponents.h"

namespace Root {

void RegisterUiComponents() {
    RegisterPopupComponents();
    RegisterSelectableComponents();
}

}  // namespace Root
