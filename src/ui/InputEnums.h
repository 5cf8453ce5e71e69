#pragma once

namespace Root {

// The input layer's shared enumerations. Their values are stored and compared as plain
// integers (scenes, sheets), so they never change.

// The four face buttons of a controller, by their place: bottom, right, left, top.
enum class ActionButtonType : int { None = 0, ButtonDown = 1, ButtonRight = 2, ButtonLeft = 3, ButtonUp = 4 };

// What happened this frame to a face button or to the primary mouse button.
enum class ActionButtonEventType : int { None = 0, ButtonDown = 1, ButtonUp = 2, ButtonHold = 3 };

// Which players may act while an input view is current.
enum class ControlType : int { Singleplayer = 0, Multiplayer = 1, None = 2 };

// The pointer edge a board asks about in InputManager::IsObjectInputValid.
enum class InputMode : int { UP = 0, DOWN = 1 };

// One of eight stick directions, clockwise from up. InputManager::AxisDirection names the
// same type; it lives here so selectables can name it without the manager's header.
enum class AxisDirection : int { None = 0, N = 1, NE = 2, E = 3, SE = 4, S = 5, SW = 6, W = 7, NW = 8 };

// A controller button whose picture a platform button image shows.
enum class PlatfromControllerButton : int {
    None = 0,
    Left = 1,
    Up = 2,
    Right = 3,
    Down = 4,
    ActionLeft = 5,
    ActionUp = 6,
    ActionRight = 7,
    ActionDown = 8,
    LeftBumper = 9,
    RightBumper = 10,
    Menu = 11
};

}  // namespace Root
