/*
 * Init indexes the clips by name so that GetAudio can find one by its key; clips changed later
 * stay unseen until Init runs again.
 */
#include "core/ClipSet.h"

namespace Root {

void ClipSet::Init() {
    _clipsDictionary.clear();
    for (const auto& clip : clips)
        if (clip) _clipsDictionary[clip->Name()] = clip;
}

engine::AudioClipPtr ClipSet::GetAudio(const std::string& animationName, const std::string& actorName) const {
    const std::string key = actorName.empty() ? animationName : actorName + "_" + animationName;
    const auto it = _clipsDictionary.find(key);
    return it == _clipsDictionary.end() ? nullptr : it->second;
}

}  // namespace Root
