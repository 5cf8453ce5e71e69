#pragma once

namespace Root {

// Registers every UI component type the scenes hold, one group per family of UI classes.
// Called once by RegisterCoreComponents, before the core's own UI types.
void RegisterUiComponents();

// The input manager, input views, the free cursor and its receivers, the reticle module, the
// controller applet and platform button images (ui/InputComponents.cpp). First: popups, menus
// and the other views derive from InputView.
void RegisterInputComponents();

// Popup, Menu, the back-button menu, the menu backgrounds and the UI manager
// (ui/PopupComponents.cpp).
void RegisterPopupComponents();

// The translations, the language manager, translators, font and sprite handlers and the
// language popup (ui/LanguageComponents.cpp).
void RegisterLanguageComponents();

// The game's widgets and their skinable forms, text effects, skin templates, the UI
// configuration and the skin registry (ui/SkinComponents.cpp).
void RegisterSkinComponents();

// Selectables, slots, maps, slot selectors and the selection frame (ui/SelectableComponents.cpp).
void RegisterSelectableComponents();

// The generic popups, the button blocker, the debug panel base and the small UI components
// (ui/GenericPopupComponents.cpp).
void RegisterGenericPopupComponents();

// Click callbacks, the slot ray-cast selector and its proxies, the scene input starter
// (ui/ControllerComponents.cpp).
void RegisterControllerComponents();

}  // namespace Root
