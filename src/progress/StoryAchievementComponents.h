#pragma once

namespace Root {

// The story achievements and their configuration (progress/StoryAchievementComponents.cpp);
// after the achievement kinds, whose base they share.
void RegisterStoryAchievementComponents();

}  // namespace Root
