#include "ui/UiComponents.h"

namespace Root {

void RegisterUiComponents() {
    RegisterPopupComponents();
    RegisterLanguageComponents();
}

}  // namespace Root
