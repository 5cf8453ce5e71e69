#pragma once
#include <string>

#include "core/TimelineEvent.h"
#include "engine/audio/AudioClip.h"

namespace Root {

// "SOUND": plays a clip of the level's content once, or on the ambient source ("amb"), or
// stops the ambient source ("stp"). Skipping silences what it would play.
class TimelineEventSOUND : public TimelineEvent {
public:
    // A parameter string with the main name "name": the clip's name and the flags.
    void Init(const std::string& soundName);

    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override;
    void Skip() override;

    const engine::AudioClipPtr& Clip() const { return _clip; }
    bool Ambient() const { return _ambient; }
    bool Stop() const { return _stop; }

private:
    engine::AudioClipPtr _clip;
    bool _ambient = false;
    bool _stop = false;
};

}  // namespace Root
