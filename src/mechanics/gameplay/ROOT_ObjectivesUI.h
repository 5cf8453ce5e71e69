#pragma once
#include <string>
#include <vector>

#include "core/Difficulty.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
class Button;
}  // namespace engine

namespace Root {

class ROOT_Objective;
class ObjectiveSet;

// The HUD panel of one objective: description, icon, count and bar, and the result icon
// when the objective ends, with a crown that flies from the success icon. It slides in, opens
// and closes with its animator, closes itself after a delay and toggles on a tap. The toggle
// sound is not built yet.
class ROOT_ObjectivesUI : public engine::Component {
public:
    float _slideOutOvertime = 0.7f;
    engine::Vec3 _startPositionForAnimation{0, 0, 0};
    engine::Weak<engine::Text> body;
    engine::Weak<engine::Text> progressText;
    engine::Weak<engine::GameObject> progressTextContainer;
    engine::Weak<engine::Image> progressBar;
    // The panel's own progress plate frames: frame n shows a goal of n as a picture.
    std::vector<engine::Sprite> progressBarCounterFrames;
    engine::Weak<engine::Image> _iconBackgroundProgressImage;
    // The success icon's picture: the crown of the played difficulty once the objective is won.
    engine::Weak<engine::Image> successImage;
    engine::Weak<engine::GameObject> iconSuccess, iconFail, iconObjective;
    engine::Weak<engine::GameObject> iconBackgroundProgress, iconBackgroundNoProgress;
    engine::Weak<engine::GameObject> descriptionFrame;
    engine::Weak<engine::Button> arrow;
    engine::Weak<engine::GameObject> levelModifierButton;
    std::vector<engine::Weak<engine::GameObject>> objectsToActivateOnSwitch;
    float autocloseDelay = 5;
    engine::Vec3 objectiveSlideDestination{0, 0, 0};
    engine::Weak<ObjectiveSet> CrownSet;
    bool HalfRotation = false;
    // True on the mechanic's gameplay panel; false on the game menu's briefing panel.
    bool isGameplayPanel = true;

    void Update() override;
    // The crown goes with the panel.
    void OnDisable() override;
    void SetHalfRotation() { HalfRotation = true; }
    // The crown's picture for the player's current difficulty.
    virtual void SetCrownSkin();

    void Init(ROOT_Objective* objective, bool showProgress, bool showProgressBar);
    // Shows a goal of that many segments on the plate: its own frame when there is one, else
    // frame 1 with the count as text.
    void HandleProgressFrame(int segments);
    void SetProgress();
    void SetProgress(float targetProgress);
    void ShowObjective();
    void ShowObjectives();
    virtual void Open(bool allowAutoclose);
    void Close();
    void Toggle();
    void SetCompleted(bool success);
    void HideObjective();
    void Hide();
    void SetObjectiveSlideDestination(engine::Vec3 position) { objectiveSlideDestination = position; }
    virtual void OnPointerDown() { Toggle(); }

    bool IsOpen() const { return _isOpen; }
    bool SlidedOut() const { return _slidedOut; }
    bool Initialized() const { return initialized; }
    ROOT_Objective* Objective() const { return _objective.Get(); }
    engine::Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(engine::Vec2 position);

private:
    engine::Routine SlideIn();
    engine::Routine CrownFlight();
    engine::Animator* PanelAnimator() const;
    // The plate takes the skin's counter-plate colour.
    void TintPlate();
    // The main gameplay's difficulty, Easy without one.
    static Difficulty PlayedDifficulty();

    engine::Weak<ROOT_Objective> _objective;
    bool _isOpen = false, _slidedOut = false;
    float _autocloseDelayTimer = 0;
    bool _allowAutoclose = false, initialized = false;
    bool arrowConnected_ = false;
};

}  // namespace Root
