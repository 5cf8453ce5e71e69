#pragma once
#include <map>
#include <string>

#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace Root {

class ROOT_LevelButton;

// The navigation bar of level buttons. Least form: the buttons registered by level id; making
// them from the mechanics' templates comes with the map screens.
class ROOT_NavbarPopup : public Popup {
public:
    static ROOT_NavbarPopup* Current();

    void RegisterLevelButton(const std::string& levelName, ROOT_LevelButton* button);
    // Throws std::out_of_range when no button is registered for the level.
    ROOT_LevelButton* GetLevelButton(const std::string& levelName) const;

private:
    std::map<std::string, engine::Weak<ROOT_LevelButton>, std::less<>> levelButtons_;
};

}  // namespace Root
