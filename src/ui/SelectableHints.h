#pragma once
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace Root {

enum class ActionButtonType : int;

// The controller hint markers that selectables show, reached through the UI manager's hint
// set of each player and tinted with the player's colour from the input manager.
class SelectableHints {
public:
    // Grey of a hint for something that cannot be used now.
    static constexpr engine::Color kUnusableGrey{0.5f, 0.5f, 0.5f, 1.0f};

    // The player's marker for a face button (None and unknown values: the any-button marker).
    static engine::RectTransform* Marker(int playerId, ActionButtonType button);
    static engine::Color PlayerColor(int playerId);
    // The grey with this alpha.
    static engine::Color Grey(float alpha) { return {kUnusableGrey.r, kUnusableGrey.g, kUnusableGrey.b, alpha}; }
    // Colours the marker's image and shows the marker.
    static void Show(engine::RectTransform& marker, engine::Color color);
    static void HideAllForPlayer(int playerId);
};

}  // namespace Root
