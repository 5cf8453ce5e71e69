/*
 * Ties the popup's opening and closing to the players' input, the story dim and the camera that
 * draws the minigame. Open takes the input and switches camera and dim on; the closing methods
 * give the input back, and OnAnimationFinish switches off what is still showing. While the popup
 * is open, LateUpdate keeps the camera fitted to the picture or hides it under a covering popup.
 * The remaining methods switch or swap the images of the frame and skip references that are no
 * longer there.
 */
#include "minigames/MinigamePopup.h"

#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "minigames/ROOT_Minigame.h"
#include "ui/InputManager.h"
#include "ui/MinigamePicture.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

void ShowStoryDim(bool show) {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>())
        if (engine::GameObject* dim = ui->storyPopupDim.Get()) dim->SetActive(show);
}

// Switches the image's whole object, so its children and other components go with it.
void ShowImageObject(const engine::Weak<engine::Image>& image, bool show) {
    if (engine::Image* i = image.Get()) i->GetGameObject().SetActive(show);
}

void EnableAnimator(const engine::Weak<engine::Animator>& animator, bool enable) {
    if (engine::Animator* a = animator.Get()) a->SetEnabled(enable);
}

void CopySprite(const engine::Weak<engine::Image>& image, engine::Sprite& into) {
    if (engine::Image* i = image.Get()) into = i->sprite;
}

void PutSprite(const engine::Weak<engine::Image>& image, const engine::Sprite& sprite) {
    if (engine::Image* i = image.Get()) i->sprite = sprite;
}

}  // namespace

// The cast gives null when the manager holds another kind of popup, so callers have to check the
// result.
MinigamePopup* MinigamePopup::Shared() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    return ui ? dynamic_cast<MinigamePopup*>(ui->minigamePopup1024x768.Get()) : nullptr;
}

engine::Camera* MinigamePopup::GetMinigamePopupCamera() const {
    if (type != PopupType::Popup1024x768) return nullptr;
    ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
    engine::Camera* camera = cameras ? cameras->minigamePopupCamera1024x768.Get() : nullptr;
    // The mask is set again at each lookup, and LateUpdate looks the camera up while the popup is
    // open, so a different mask set elsewhere does not last.
    if (camera) camera->cullingMask = -1;
    return camera;
}

void MinigamePopup::Start() {
    Popup::Start();
    // A repeated Start must not add a second handler, or one click would open the tutorial twice.
    if (hintWired_) return;
    hintWired_ = true;
    if (engine::Button* hint = HintButton.Get()) hint->onClick.Add(this, [this] { OnHintButtonClick(); });
}

void MinigamePopup::OnHintButtonClick() {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>())
        if (Popup* tutorial = ui->minigameTutorialPopup.Get()) tutorial->Open();
}

void MinigamePopup::Open(std::function<void()> callback, ROOT_Minigame* minigame) {
    _callback = std::move(callback);
    if (InputManager* input = Reach<InputManager>()) input->PassInput(this, gameObject());
    Popup::Open();
    // Popups still up from an earlier run are below this one now.
    cover_.Reset(nullptr);
    ShowCamera(true);
    ShowStoryDim(true);
    if (engine::Button* hint = HintButton.Get()) {
        // Without a minigame there is no hint data, and the button is hidden instead of keeping
        // the state of the previous run.
        const MinigameTutorialData* data = minigame ? &minigame->GetMinigameTutorialData() : nullptr;
        hint->GetGameObject().SetActive(data && !data->Sprite.Empty() && !StringExtension::IsBlank(data->TutorialTextId));
    }
}

// The input is released before the callback runs, so input the callback takes for something else
// is not released again here. The callback stays stored until the next Open replaces it; an empty
// one is skipped.
void MinigamePopup::Close() {
    if (InputManager* input = Reach<InputManager>()) input->ReleaseInput();
    if (_callback) _callback();
    Popup::Close();
}

// Unlike Close, this drops the dim at once instead of leaving it to OnAnimationFinish, and the
// stored callback does not run.
void MinigamePopup::CloseWithoutCallback() {
    if (InputManager* input = Reach<InputManager>()) input->ReleaseInput();
    ShowStoryDim(false);
    Popup::Close();
}

// After Close the dim and the camera are still on, so the picture stays visible until this point.
// After CloseWithoutCallback the dim is already off and only the camera is left to switch.
void MinigamePopup::OnAnimationFinish() {
    ShowStoryDim(false);
    Popup::OnAnimationFinish();
    ShowCamera(false);
}

// Fitting comes before switching on, so the camera does not draw its first frame with an old
// placement.
void MinigamePopup::ShowCamera(bool show) {
    // The camera draws over the level's middle: on only while a run shows in the frame.
    if (show) FitCamera();
    if (engine::Camera* camera = GetMinigamePopupCamera()) camera->GetGameObject().SetActive(show);
}

bool MinigamePopup::FitCamera() {
    engine::Camera* camera = GetMinigamePopupCamera();
    engine::GameObject& self = GetGameObject();
    // The child count is tested first because front() on an empty list is undefined.
    if (!camera || self.ChildCount() == 0) return false;
    const engine::RectTransform* picture = self.Children().front()->GetRectTransform();
    return picture && FitCameraToPicture(*camera, *picture);
}

Popup* MinigamePopup::CoveringPopup() {
    // The camera draws after the whole UI canvas, so a popup above this one (the leave
    // question, the pause menu) would be hidden under the running minigame: the picture goes
    // while such a popup and its dim cover the frame.
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // The list is walked in its order, and only entries after this popup count. With A, this, B, C
    // in the list, where B has no dim and C has one, C becomes the cover; if several qualify, the
    // last one wins.
    if (ui) {
        bool above = false;
        for (Popup* popup : ui->OpenedPopups()) {
            if (popup == this) above = true;
            else if (above && popup->showPopupDim && popup->GetGameObject().ActiveInHierarchy()) cover_.Reset(popup);
        }
    }
    // The loop only sets the cover, and this is where it is dropped. A popup that has left the
    // list but is still visible therefore keeps the camera off until it has gone, and the minigame
    // does not flash up over it.
    Popup* cover = cover_.Get();
    if (cover && !cover->IsVisible()) cover_.Reset(nullptr);
    return cover_.Get();
}

void MinigamePopup::LateUpdate() {
    if (!IsOpen()) return;
    engine::Camera* camera = GetMinigamePopupCamera();
    const bool covered = CoveringPopup() != nullptr;
    // Equal values mean the camera is in the wrong state: on while covered, or off while
    // uncovered. Only then is it switched, so SetActive is not called on each pass.
    if (camera && camera->GetGameObject().ActiveSelf() == covered) camera->GetGameObject().SetActive(!covered);
    if (!covered) FitCamera();
}

void MinigamePopup::Escape(bool& escapeHandled) { escapeHandled = false; }

// Must run while the images still show their initial sprites, since whatever they show now is what
// ResetToInitialStarsIcons puts back. A missing image leaves its stored sprite unchanged.
void MinigamePopup::SetInitialStarsIcons() {
    CopySprite(star1Image, initialStar1Icon);
    CopySprite(star2Image, initialStar2Icon);
    CopySprite(star3Image, initialStar3Icon);
    CopySprite(star1Frame, initialStar1Frame);
    CopySprite(star2Frame, initialStar2Frame);
    CopySprite(star3Frame, initialStar3Frame);
    CopySprite(star1Background, initialStar1Background);
    CopySprite(star2Background, initialStar2Background);
    CopySprite(star3Background, initialStar3Background);
}

// Needs an earlier SetInitialStarsIcons: the stored sprites are written back unchecked, so ones
// that were never filled would replace the pictures.
void MinigamePopup::ResetToInitialStarsIcons() {
    PutSprite(star1Image, initialStar1Icon);
    PutSprite(star2Image, initialStar2Icon);
    PutSprite(star3Image, initialStar3Icon);
    PutSprite(star1Frame, initialStar1Frame);
    PutSprite(star2Frame, initialStar2Frame);
    PutSprite(star3Frame, initialStar3Frame);
    PutSprite(star1Background, initialStar1Background);
    PutSprite(star2Background, initialStar2Background);
    PutSprite(star3Background, initialStar3Background);
}

// Images are switched as whole objects, but for the animators only the component is enabled or
// disabled.
void MinigamePopup::ToggleStars(bool show) {
    for (const auto* image : {&star1Background, &star2Background, &star3Background, &star1Frame, &star2Frame,
                              &star3Frame, &star1Image, &star2Image, &star3Image})
        ShowImageObject(*image, show);
    for (const auto* animator : {&star1Animator, &star2Animator, &star3Animator}) EnableAnimator(*animator, show);
}

// Covers backgrounds, frames and animators only; the specialCurrency1Image to
// specialCurrency3Image objects keep their state, unlike the star images in ToggleStars.
void MinigamePopup::ToggleSpecialCurrency(bool show) {
    for (const auto* image : {&specialCurrency1Background, &specialCurrency2Background, &specialCurrency3Background,
                              &specialCurrency1Frame, &specialCurrency2Frame, &specialCurrency3Frame})
        ShowImageObject(*image, show);
    for (const auto* animator : {&specialCurrency1Animator, &specialCurrency2Animator, &specialCurrency3Animator})
        EnableAnimator(*animator, show);
}

void MinigamePopup::SetCounterActive(bool active) {
    if (engine::GameObject* panel = counter.Get()) panel->SetActive(active);
}

void MinigamePopup::SetCounterText(const std::string& value) {
    if (engine::Text* t = counterText.Get()) t->text = value;
}

}  // namespace Root
