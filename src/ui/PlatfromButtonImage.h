#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "ui/InputEnums.h"

namespace engine {
class Image;
}

namespace Root {

// Shows the picture of a controller button on a UI button; hidden when the platform has none.
class PlatfromButtonImage : public engine::Component {
public:
    PlatfromControllerButton button = PlatfromControllerButton::None;

    // Called by the button widget when it starts: shows the picture and follows control changes
    // for as long as this component lives.
    void Init();
    // The configured getter's sprite for the button; the object is active exactly when there is one.
    void DisplayImage();

private:
    // The image widget on the same object (the game's Image widget is one).
    engine::Weak<engine::Image> _image;
    bool subscribed_ = false;
};

}  // namespace Root
