#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "ui/Menu.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Root {

class Notification;

// The menu over the world map: settings, back to the main menu, collectibles, achievements
// and the story journal, their badges and the current episode's title. Its initialisation
// rebuilds the navigation bar, so it waits for the world map manager.
class ROOT_MapMenu : public Menu {
public:
    // --- Scene fields ---
    engine::Weak<engine::Button> achievementsButton;
    engine::Weak<engine::Button> mainMenuButton;  // opens the settings popup
    engine::Weak<engine::Button> collectiblesButton;
    engine::Weak<engine::Button> _backButton;  // back to the main menu
    engine::Weak<engine::Button> _chapterTitlePanelButton;
    engine::Weak<engine::Button> _storyJournalButton;  // optional
    engine::Weak<Menu> collectiblesMenu;
    engine::Weak<engine::GameObject> multiplayerAdds;
    engine::Weak<engine::GameObject> plusMinusSwitchIcon;  // optional
    engine::Weak<engine::Text> episodeTitleText;
    engine::Weak<Notification> _achievementsNotification;
    engine::Weak<Notification> _collectiblesNotification;
    engine::Weak<Notification> _chapterNotification;
    engine::Weak<engine::GameObject> buttonsGroup;
    engine::Weak<engine::Transform> _tutorialObjectsParent;

    Notification* ChapterNotification() const { return _chapterNotification.Get(); }
    engine::GameObject* ButtonsGroup() const { return buttonsGroup.Get(); }
    engine::Transform* TutorialObjectsParent() const { return _tutorialObjectsParent.Get(); }

    // --- Menu ---
    using Menu::Enable;
    // Menu set-up, the briefing popup, the navigation bar's buttons, the switch icon.
    void Init() override {}  // TODO(map)
    void Enable() override {}  // TODO(map)
    // Once the UI manager has a world map manager.
    bool IsReadyToInit() const override { return false; }  // TODO(map)
    void Disable(std::function<void()> onFinish = nullptr) override { (void)onFinish; }  // TODO(map)

    // --- Virtual, in slot order ---
    // Binds the buttons, once.
    void Start() override {}  // TODO(map)
    virtual void ActivateObjects() {}  // TODO(map)
    virtual void DisableAllButtons() {}  // TODO(map)
    virtual void HandleNotifications() {}  // TODO(map)
    virtual void UpdateEpisodeLabels() {}  // TODO(map)

    void HandleAchievementNotification() {}    // TODO(map)
    void HandleCollectiblesNotification() {}   // TODO(map)
    void RefreshCurrentEpisode() {}            // TODO(map)
    // Stops the given badge, else the one on the button.
    void StopNotification(engine::Button* button, Notification* notification) {
        (void)button, (void)notification;  // TODO(map)
    }
    void SetPlusMinusSwitchIcon() {}  // TODO(map)

private:
    bool buttonsBound_ = false;
    std::vector<engine::Subscription> buttonSubscriptions_;
};

}  // namespace Root
