#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "ui/InputEnums.h"

namespace Root {

class Image;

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
    engine::Weak<Image> _image;
    bool subscribed_ = false;
};

}  // namespace Root
