#pragma once

namespace Root {

// Registers the audio and theme components (manager, sound configurations, clip sets,
// themes) with their fields for scenes and templates.
void RegisterAudioComponents();

}  // namespace Root
