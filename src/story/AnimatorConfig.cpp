/*
 * Builds the skin lookup from the settings list; repeated types are ignored.
 */
#include "story/AnimatorConfig.h"

namespace Root {

void AnimatorConfig::Init() {
    for (const AnimatorSettings& settings : animatorSettings) animatorSkins.try_emplace(settings.animatorSkinType, settings.resourcePath);
}

}  // namespace Root
