#include "screens/ROOT_NavbarPopup.h"

#include <stdexcept>

#include "core/FindCached.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "screens/ROOT_LevelButton.h"

namespace Root {

ROOT_NavbarPopup* ROOT_NavbarPopup::Current() {
    static FindSlot<ROOT_NavbarPopup> slot;
    return FindCached(slot);
}

void ROOT_NavbarPopup::RegisterLevelButton(const std::string& levelName, ROOT_LevelButton* button) {
    levelButtons[levelName].Reset(button);
}

ROOT_LevelButton* ROOT_NavbarPopup::GetLevelButton(const std::string& levelName) const {
    auto it = levelButtons.find(levelName);
    if (it == levelButtons.end()) throw std::out_of_range("No level button for level " + levelName);
    return it->second.Get();
}

ROOT_LevelButton* ROOT_NavbarPopup::FindLevelButton(const std::string& levelName) const {
    auto it = levelButtons.find(levelName);
    return it == levelButtons.end() ? nullptr : it->second.Get();
}

}  // namespace Root
