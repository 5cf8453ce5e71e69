#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Root {

// The navigation bar's panel with the title and picture of the location whose page is shown.
class ROOT_LocationInfoPanel : public engine::Component {
public:
    // --- Scene fields ---
    engine::Weak<engine::Text> _locationNameLabel;  // always switched off
    engine::Weak<engine::Text> _locationNamePremiumLabel;
    engine::Weak<engine::Image> _locationImage;
    engine::Weak<engine::Text> _mysteryLocationNameLabel;
    engine::Weak<engine::GameObject> _lockedLocationObjects;  // optional
    engine::Weak<engine::Button> _chaptersButton;             // optional

    // --- Virtual, in slot order ---
    // Drops the chapters button's listeners.
    virtual void ResetUI() {}  // TODO(map)
    // episodeName, the stars, the page and isRefreshing are for subclasses.
    virtual void Init(const std::string& /*locationTitle*/, const std::string& /*episodeName*/, const engine::Sprite& /*sprite*/,
                      int /*curStars*/, int /*maxStars*/, bool /*mlLocation*/, bool /*hideLockedLocationObjects*/,
                      int /*currentNavbvarPage*/, bool /*isRefreshing*/) {}  // TODO(map)
    // Nothing here: a hook for subclasses.
    virtual void RefreshReward(const std::string& /*id*/, const std::string& /*locationName*/) {}  // TODO(map)
    virtual void InitializeLables(const std::string& /*locationTitle*/, bool /*isMLLocation*/) {}  // TODO(map)
};

}  // namespace Root
