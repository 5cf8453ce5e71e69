#pragma once
#include "content/IAudioHost.h"

namespace Root {

// The audio and theme managers' links to the subsystems above content. Wired here, with the
// start-up, for the same reason as the hub's log lines: it names objects of every subsystem.
class AudioWiring : public IAudioHost {
public:
    void SubscribeEventSounds(ROOT_AudioManager& audio) override;
    bool GameSoundsAllowed() const override;
    bool LevelRestarting() const override;
    void StorePlayMusic(bool on) override;
    void StorePlaySound(bool on) override;
    std::optional<LevelPlace> CurrentLevelPlace() const override;
};

}  // namespace Root
