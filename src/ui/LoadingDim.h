#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Root {

// A light overlay with a turning icon and a message, shown over the running game while
// something is fetched or set up.
class LoadingDim : public engine::Component {
public:
    engine::Weak<engine::Text> message;
    engine::Weak<engine::Transform> loadingIcon;
    float rotationPerTick = 47.5f;  // degrees, clockwise on screen
    float tickInterval = 1;         // seconds of game time

    // Shows or hides the overlay; showing sets the icon upright and the message.
    void SetActive(bool active, const std::string& text);
    void SetMessage(const std::string& text);

    // Turns the icon once per tick; the timer is kept across showings.
    void Update() override;
    float Timer() const { return timer_; }

private:
    float timer_ = 0;
};

}  // namespace Root
