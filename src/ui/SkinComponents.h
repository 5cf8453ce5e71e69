#pragma once

namespace Root {

// Registers the skins' components: the game's widgets, their skinable forms, the text
// effects, the templates, the UI configuration and the skin registry.
void RegisterSkinComponents();

}  // namespace Root
