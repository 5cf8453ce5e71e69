#pragma once
#include <optional>
#include <string>

#include "core/Services.h"

namespace Root {

class ROOT_AudioManager;

// What the audio and theme managers ask of the folders above content: the hub events that
// sound (they name objects of every subsystem), the connected mechanic, the level launcher and
// the player profile. boot's AudioWiring implements it and the app root hands it over when it
// wakes; without one no event sounds, no game sounds and nothing is stored.
class IAudioHost {
public:
    virtual ~IAudioHost() = default;

    // Subscribes the event-sound table of audio on the hub.
    virtual void SubscribeEventSounds(ROOT_AudioManager& audio) = 0;
    // A mechanic is connected and its level is not interrupted by a minigame.
    virtual bool GameSoundsAllowed() const = 0;
    // Whether the level launcher is restarting the level.
    virtual bool LevelRestarting() const = 0;
    // Stores the switch in the player profile when there is one.
    virtual void StorePlayMusic(bool on) = 0;
    virtual void StorePlaySound(bool on) = 0;

    // The level launcher's content id, location and level name; none without a launcher.
    struct LevelPlace {
        std::string contentID;
        int location = 0;
        std::string level;
    };
    virtual std::optional<LevelPlace> CurrentLevelPlace() const = 0;
};

}  // namespace Root
