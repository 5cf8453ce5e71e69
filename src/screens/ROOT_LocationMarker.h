#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class Button;
class GameObject;
}  // namespace engine

namespace Root {

class SkinableButton;

// One place on the world map, standing for one or more location scenes. Its look (locked,
// small, current, big, disabled, flag) is its animator's; the map manager drives it.
class ROOT_LocationMarker : public engine::Component {
public:
    enum class State { Locked = 0, Unlocked = 1, Current = 2, Selected = 3, Disabled = 4, Visited = 5 };
    static const char* StateName(State s) {
        static const char* const names[] = {"Locked", "Unlocked", "Current", "Selected", "Disabled", "Visited"};
        return names[static_cast<int>(s)];
    }

    // --- Scene fields ---
    std::vector<std::string> locations;  // the location scenes this marker stands for
    engine::Sprite locationPreviewSprite;  // shown by the navigation bar's location panel
    State state = State::Locked;           // the state shown last
    std::string _levelName;                // a mystery-location level shows MLIcon
    engine::Weak<engine::Button> lockImageButton;   // optional: the padlock
    engine::Weak<engine::GameObject> unlockedImage;  // optional: an object with a button
    engine::Weak<engine::GameObject> MLIcon;         // optional
    float unlockPopupOffset = 0;  // height of the new-location label above the marker

    // Binds the location button, the padlock and the unlocked image to the callbacks (each
    // binding replaces the one of an earlier Init) and takes the present state as resting.
    void Init(std::function<void()> /*onClickCallback*/, std::function<void()> /*onLockedClickCallBack*/,
              std::function<void()> /*onUnlockedClickCallBack*/) {}  // TODO(map)
    void ShowState(State newState) { (void)newState; }  // TODO(map)
    void Lock() {}                                       // TODO(map)
    // Records its locations as discovered (saved), then Current.
    void Activate() {}                                   // TODO(map)
    void Select(bool onChapterChange) { (void)onChapterChange; }  // TODO(map)
    void Unlock(bool onSameEpisode) { (void)onSameEpisode; }      // TODO(map)
    void Disable() {}                                             // TODO(map)
    void RefreshMarker() {}                                       // TODO(map)
    void Rebind() {}                                              // TODO(map)

    // --- Virtual, in slot order ---
    // Sets the look's trigger for the state and the boolean "current".
    virtual void SetAnimator(State newState) { (void)newState; }  // TODO(map)
    // Back to the resting state after a selection ends.
    virtual void ReturnToPreviousState() {}  // TODO(map)

    bool IsLocked() const { return state == State::Locked; }
    State PrevState() const { return _prevState; }
    SkinableButton* Button() const { return _locationButton.Get(); }
    SkinableButton* GetLocationMarkerButton() const { return _locationButton.Get(); }
    const std::string& LevelName() const { return _levelName; }
    void ResetLevelName() { _levelName.clear(); }
    bool Initialized() const { return initialized_; }
    bool HideButton() const { return hideButton_; }
    engine::Animator* MarkerAnimator() const { return _animator.Get(); }

private:
    engine::Weak<engine::Animator> _animator;
    engine::Weak<SkinableButton> _locationButton;
    State _prevState = State::Locked;
    bool hideButton_ = false;
    bool initialized_ = false;
};

}  // namespace Root
