/*
 * Looks up the clip in the level's content at Init, so playing only has to choose where it goes:
 * the ambient source or a one-off sound. The event finishes in the same call and does not wait for
 * the sound to end.
 */
#include "story/TimelineEventSOUND.h"

#include "content/ROOT_AssetsManager.h"
#include "content/ROOT_AudioManager.h"
#include "core/ClipSet.h"
#include "core/FUNCTIONS.h"
#include "core/Reach.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace Root {

void TimelineEventSOUND::Init(const std::string& soundName) {
    ROOT_AssetsManager* assets = Reach<ROOT_AssetsManager>();
    engine::GameObject* content = assets ? assets->ContentObject() : nullptr;
    if (!content) return;
    const FUNCTIONS::ParamTable params = FUNCTIONS::GetTimelineParams(soundName, "name");
    // The flags are read before the name is checked, so a row with only "stp" works without naming
    // a clip.
    _ambient = params.contains("amb");
    _stop = params.contains("stp");
    const auto name = params.find("name");
    if (name == params.end() || name->second.empty()) return;
    if (const ClipSet* clips = content->GetComponentInChildren<ClipSet>(true)) _clip = clips->GetAudio(name->second, "");
}

void TimelineEventSOUND::Play() {
    if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>()) {
        engine::AudioSource* ambient = audio->ambient.Get();
        // Stopping wins when a row carries both "stp" and "amb".
        if (_stop) {
            if (ambient) ambient->Stop();
        } else if (_ambient) {
            // No clip: the ambient source takes none and plays nothing.
            if (ambient) {
                ambient->SetClip(_clip);
                ambient->Play();
            }
        } else if (_clip) {
            audio->PlaySound(_clip);
        }
    }
    Finish();
}

void TimelineEventSOUND::NotPlay() { Finish(); }

void TimelineEventSOUND::Skip() {
    if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>()) {
        // The source is stopped whatever it is playing; its clip is not compared with this
        // event's.
        engine::AudioSource* source = _ambient || _stop ? audio->ambient.Get() : audio->sound.Get();
        if (source) source->Stop();
    }
    TimelineEvent::Skip();
}

}  // namespace Root
