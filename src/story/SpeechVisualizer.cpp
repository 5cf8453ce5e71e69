/*
 * Finds a sprite by exact name; the pointer aims into speechVisuals, so changing that vector can
 * invalidate it.
 */
#include "story/SpeechVisualizer.h"

namespace Root {

const engine::Sprite* SpeechVisualizer::GetSpeechVisualSprite(const std::string& name) const {
    for (const SpeechVisuals& visual : speechVisuals)
        if (visual.name == name) return &visual.sprite;
    return nullptr;
}

}  // namespace Root
