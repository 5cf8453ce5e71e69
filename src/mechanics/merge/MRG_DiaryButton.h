#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Button;
}

namespace Root {
class Notification;
}

namespace Merge {

// The HUD's diary button and its "new piece" badge; the HUD and the diary drive both.
class MRG_DiaryButton : public engine::Component {
public:
    engine::Weak<engine::Button> DiaryButton;
    engine::Weak<Root::Notification> DiaryButtonNotification;
};

}  // namespace Merge
