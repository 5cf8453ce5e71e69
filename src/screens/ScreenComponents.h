#pragma once

namespace Root {

// Registers every screen component type the scenes hold, one group per family of screens.
// Called once by RegisterCoreComponents.
void RegisterScreenComponents();

// The level HUD, its clock, score and bonus labels and the in-game menu (screens/HudComponents.cpp).
void RegisterHudComponents();

// Reward popups and placeholders, flying rewards, the currency canvas and the briefing
// (screens/RewardComponents.cpp).
void RegisterRewardComponents();

// The summary manager, its popup, stars and currency labels, the failed-level popup
// (screens/SummaryComponents.cpp).
void RegisterSummaryComponents();

// The world map, its markers, the map menu and the level list (screens/MapComponents.cpp).
void RegisterMapComponents();

// The navigation bar, level buttons and level menu rows (screens/NavbarComponents.cpp).
void RegisterNavbarComponents();

// The main menu, privacy and previous-game popups, the story journal and the scene preview
// (screens/FrontEndComponents.cpp).
void RegisterFrontEndComponents();

// The settings popup and the profile popups (screens/SettingsComponents.cpp).
void RegisterSettingsComponents();

// The collectibles screen, the purchase and payment popups, the purchase and reward managers
// (screens/CollectiblesComponents.cpp).
void RegisterCollectiblesComponents();
// The achievements list, the unlock notice and the story achievements screen
// (screens/AchievementScreenComponents.cpp).
void RegisterAchievementScreenComponents();

}  // namespace Root
