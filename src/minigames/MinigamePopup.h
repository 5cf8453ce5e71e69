#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "ui/Popup.h"

namespace engine {
class Animator;
class Button;
class Camera;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Root {

class ROOT_Minigame;

enum class PopupType : int { Popup500x500 = 0, Popup1000x750 = 1, Popup1500x1000 = 2, Popup1024x768 = 3 };

// The frame around a running minigame: its star row, the star timer's progress bar, the pads,
// a hint button and a counter. Opening takes the players' input and shows the story dim;
// both ways of closing give the input back.
class MinigamePopup : public Popup {
public:
    static inline const char* const MINIGAME_ANIMATION_UNLOCK_STATE_TRIGGER = "unlock";
    static inline const char* const MINIGAME_ANIMATION_LOCK_STATE_TRIGGER = "lock";

    std::vector<engine::Weak<engine::Image>> frameObjects;
    std::function<void()> _callback;
    PopupType type = PopupType::Popup1024x768;
    std::vector<engine::Weak<engine::GameObject>> starsObjects;
    engine::Weak<engine::Image> redArea;
    engine::Weak<engine::Image> star1Image, star2Image, star3Image;
    engine::Weak<engine::Image> star1Background, star2Background, star3Background;
    engine::Weak<engine::Image> star1Frame, star2Frame, star3Frame;
    engine::Weak<engine::Image> specialCurrency1Image, specialCurrency2Image, specialCurrency3Image;
    engine::Weak<engine::Image> specialCurrency1Background, specialCurrency2Background, specialCurrency3Background;
    engine::Weak<engine::Image> specialCurrency1Frame, specialCurrency2Frame, specialCurrency3Frame;
    engine::Weak<engine::Animator> star1Animator, star2Animator, star3Animator;
    engine::Weak<engine::Animator> specialCurrency1Animator, specialCurrency2Animator, specialCurrency3Animator;
    // Star marks on the bar, as fractions of its length, ascending.
    float star1Progress = 0.25f, star2Progress = 0.5f, star3Progress = 0.75f;
    engine::Weak<engine::Slider> progressSlider;
    engine::Weak<engine::Button> upButton, downButton, rightButton, leftButton;
    engine::Weak<engine::Button> rotateRightButton, rotateLeftButton;
    engine::Weak<engine::Button> RestartButton, PlayButton;
    engine::Weak<engine::Button> HintButton;
    engine::Weak<engine::GameObject> counter;
    engine::Weak<engine::Text> counterText;
    // The star sprites as found at the start of a run.
    engine::Sprite initialStar1Icon, initialStar2Icon, initialStar3Icon;
    engine::Sprite initialStar1Frame, initialStar2Frame, initialStar3Frame;
    engine::Sprite initialStar1Background, initialStar2Background, initialStar3Background;

    // Keeps the callback, takes the players' input, opens, shows the story dim; the hint
    // button shows when the minigame's hint has a picture and a text key.
    void Open(std::function<void()> callback, ROOT_Minigame* minigame);
    using Popup::Open;
    // The close buttons' close: input back, the stored callback, then the popup's close.
    void Close() override;
    using Popup::Close;
    void CloseWithoutCallback();
    void OnAnimationFinish() override;
    // The minigame popup does not take the back key.
    void Escape(bool& escapeHandled) override;
    void Start() override;
    void OnHintButtonClick();
    // The popup camera's object, switched with the popup.
    void ShowCamera(bool show);
    // The popup camera draws into the popup's picture (its first child), wherever the canvas
    // puts it on this screen; false when there is no camera or picture to fit.
    bool FitCamera();
    // Keeps the camera on the picture while open, as the screen may change size, and off
    // while a popup that dims what lies below it covers this one.
    void LateUpdate() override;
    // A popup opened after this one that dims what lies below it, while it is listed or
    // still shows (its closing animation); none when nothing covers this popup.
    Popup* CoveringPopup();

    void SetInitialStarsIcons();
    void ResetToInitialStarsIcons();
    void ToggleStars(bool show);
    void ToggleSpecialCurrency(bool show);
    void SetCounterActive(bool active);
    void SetCounterText(const std::string& value);

    // The camera minigames in this popup are drawn with: the camera manager's minigame popup
    // camera, set to draw every layer, for a 1024x768 popup; none for the other sizes.
    engine::Camera* GetMinigamePopupCamera() const;
    // The shared minigame popup of the UI manager, when it is one.
    static MinigamePopup* Shared();

private:
    bool hintWired_ = false;
    engine::Weak<Popup> cover_;  // the last covering popup, until it is hidden
};

}  // namespace Root
