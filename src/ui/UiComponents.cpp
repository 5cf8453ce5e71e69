#include "ui/UiComponents.h"

namespace Root {

void RegisterUiComponents() {
    RegisterInputComponents();
    RegisterPopupComponents();
    RegisterLanguageComponents();
    RegisterSkinComponents();
    RegisterSelectableComponents();
    RegisterGenericPopupComponents();
}

}  // namespace Root
