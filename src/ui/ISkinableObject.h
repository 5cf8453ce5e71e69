#pragma once

namespace Root {

// A widget that takes its look from a skin record of its skin type.
class ISkinableObject {
public:
    virtual ~ISkinableObject() = default;
    // Re-application on the hub's RefreshUI: the location skin's record first.
    virtual void UISkin() = 0;
    // Applies the game skin's record of the current type; call after changing the type.
    virtual void UIGameSkin() = 0;
    // The first skinning of a widget that exists when the UI becomes ready.
    virtual void Refresh() = 0;
};

}  // namespace Root
