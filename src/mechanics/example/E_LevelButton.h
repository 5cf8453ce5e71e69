#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "screens/ROOT_LevelButton.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Example {

// The template mechanic's level button: a star picture per earned star, a lock while the
// level is closed, and a score animation whose clip shows the stars one by one ("ShowStar"
// with the star's index) and ends in "OnScoreAnimationEnd".
class E_LevelButton : public Root::ROOT_LevelButton {
public:
    // --- Scene fields ---
    std::vector<engine::Weak<engine::Image>> starImages;
    engine::Weak<engine::GameObject> lockIcon;

    void Init(const std::string& levelName, const Root::LevelData& levelData, int index, std::function<void()> onClickCallback,
              std::function<void()> onScoreAnimationEnd, std::function<void()> onScoreAnimation, float increaseValue,
              float decreaseValue, const std::string& levelNumber, bool onEpisodeChanged) override;
    void PlayButtonScoreAnimation() override;
    void OnScoreAnimationEnd() override;

    // The star of that index takes its picture (an animation event of the score clip).
    void ShowStar(int index);

    void Awake() override;

private:
    // The star's picture while shown and earned; hidden otherwise.
    void SetStarShown(size_t index, bool show);
};

}  // namespace Example
