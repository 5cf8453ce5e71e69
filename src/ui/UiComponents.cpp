#include "ui/UiComponents.h"

namespace Root {

void RegisterUiComponents() {
    RegisterPopupComponents();
    RegisterSkinComponents();
    RegisterSelectableComponents();
}

}  // namespace Root
