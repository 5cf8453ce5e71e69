#include "ui/Menu.h"

#include "engine/core/GameObject.h"

namespace Root {

void Menu::Enable() {
    GetGameObject().SetActive(true);
    Init();
}

void Menu::Disable() { GetGameObject().SetActive(false); }

bool Menu::Shown() const { return GetGameObject().ActiveInHierarchy(); }

}  // namespace Root
