#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Root {

// Clips found by name: an actor's animation sounds, the loaded content's, and the
// configuration's set for every actor. In core because the configuration manager finds it.
class ClipSet : public engine::Component {
public:
    std::vector<engine::AudioClipPtr> clips;

    // Builds the name lookup; empty slots are skipped and a later name replaces an earlier one.
    void Init();
    // The clip named actorName + "_" + animationName, or animationName alone for an empty
    // actor name; null when the set has no such clip (or was not initialised).
    engine::AudioClipPtr GetAudio(const std::string& animationName, const std::string& actorName) const;

private:
    std::unordered_map<std::string, engine::AudioClipPtr> _clipsDictionary;
};

}  // namespace Root
