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
    // Optional, debug builds only: opens the UI manager's journal popup (the level list).
    engine::Weak<engine::Button> _levelListButton;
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
    void Init() override;
    // The buttons for what the player has, the badges, the episode title; the currency
    // canvas hidden.
    void Enable() override;
    // Once the UI manager has a world map manager.
    bool IsReadyToInit() const override;
    void Disable(std::function<void()> onFinish = nullptr) override;

    // --- Virtual, in slot order ---
    // Binds the buttons, once.
    void Start() override;
    // The collectibles button, when collectibles are on and their level is completed (or has
    // no record).
    virtual void ActivateObjects();
    // Hides the collectibles button.
    virtual void DisableAllButtons();
    virtual void HandleNotifications();
    // "Episode " and the number of the profile's current episode, translated.
    virtual void UpdateEpisodeLabels();

    void HandleAchievementNotification();
    void HandleCollectiblesNotification();
    // The profile's current episode becomes its current level's.
    void RefreshCurrentEpisode();
    // Stops the given badge, else the one on the button.
    void StopNotification(engine::Button* button, Notification* notification);
    void SetPlusMinusSwitchIcon();

private:
    bool CollectiblesOffered() const;
    void Bind(const engine::Weak<engine::Button>& button, std::function<void()> action);

    bool buttonsBound_ = false;
    // A click that leaves the map ignores the clicks after it until the menu is shown again.
    bool leaving_ = false;
    std::vector<engine::Subscription> buttonSubscriptions_;
};

}  // namespace Root
