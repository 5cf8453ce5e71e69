#pragma once
#include "engine/core/Component.h"

namespace Root {

// Least form of the audio manager: music themes and sound markers come with the audio
// engine; start-up only initialises it in its turn.
class ROOT_AudioManager : public engine::Component {
public:
    virtual void Init() { initialized_ = true; }
    bool Initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace Root
