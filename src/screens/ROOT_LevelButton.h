#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "progress/LevelData.h"

namespace engine {
class Animator;
class Button;
class LayoutElement;
class Text;
}  // namespace engine

namespace Root {

class AwardIcon;
class ROOT_LevelsPack;
class SkinableImage;

// One level's button on the navigation bar: its visible number, its state as the button skin
// "levelButton" + state, a larger size for the current level, the unlock animation and the
// score animation of the level just played. Each mechanic derives its own button and adds
// stars, bonuses and the locked look; the base draws no locked look.
class ROOT_LevelButton : public engine::Component {
public:
    // --- Scene fields ---
    std::vector<engine::Weak<AwardIcon>> _stars;
    std::vector<engine::Weak<SkinableImage>> _starsBackgrounds;
    engine::Weak<engine::Text> levelNumberLabel;

    // --- State ---
    const ROOT_LevelsPack* pack = nullptr;  // set by the bar; the hierarchy outlives the buttons
    // Set by a mechanic that shows the level as the next, still locked one.
    bool IsNextLevel = false;
    // The button and the state machine on the same object, taken at creation.
    engine::Weak<engine::Button> _button;
    engine::Weak<engine::Animator> _animator;
    engine::Weak<engine::LayoutElement> _layoutElement;
    engine::Sprite starSprite;
    LevelData levelData;
    std::function<void()> _onButtonUnlockCallback, _onUnlockAnimationEnd;
    std::function<void()> _onScoreAnimationEnd, _onScoreAnimation;
    int _index = 0;
    bool _isCurrent = false;
    bool _isNotML = true;
    std::string _levelName;
    float _increaseValue = 1;
    float _decreaseValue = 0.7f;
    std::vector<int> _starsList;

    bool PlayingScoreAnimaton() const { return playingScoreAnimation_; }
    void PlayingScoreAnimaton(bool value) { playingScoreAnimation_ = value; }
    // A camera sees the button.
    bool IsVisible() const { return visible_; }

    // --- Virtual operations, in slot order ---
    virtual void Init(const std::string& levelName, const LevelData& levelData, int index, std::function<void()> onClickCallback,
                      std::function<void()> onScoreAnimationEnd, std::function<void()> onScoreAnimation, float increaseValue,
                      float decreaseValue, const std::string& levelNumber, bool onEpisodeChanged);
    virtual bool IsLevelUnlocked() const;
    virtual float GettDefaultButtonScale() const;
    virtual void SetCurrentLevel(const std::string& levelName);
    // Called by the end of the score animation or by a subclass.
    virtual void OnScoreAnimationEnd();
    virtual void SetButton(const std::string& buttonState);
    virtual void HandleUnlock(std::function<void()> onButtonUnlockCallback);
    // Empty here: a mechanic starts its score animation, runs _onScoreAnimation and sets
    // PlayingScoreAnimaton.
    virtual void PlayButtonScoreAnimation() {}

    // --- Operations ---
    void SetButtonState(const std::string& state);
    void SetButtonScale(float scaleValue);
    void ChangeButtonScale(float scaleValue);
    // Called by the end of the "unlock" animation.
    void OnUnlockAnimationEnd();
    void ToggleAnimator(bool show);
    void SetInteractable(bool interactable);
    // On an active object with an interactable button.
    bool Unlocked() const;
    // Visibility notices; the engine has no camera-visibility events yet, so nothing calls them.
    void OnBecameVisible() { visible_ = true; }
    void OnBecameInvisible() { visible_ = false; }
    void OnSelect() {}

    void Awake() override;

protected:
    // The button's one click action; binding another drops the one bound before.
    void BindClick(std::function<void()> onClick);

private:
    bool playingScoreAnimation_ = false;
    bool visible_ = false;
    engine::Subscription clickSubscription_;
};

}  // namespace Root
