#pragma once

namespace Root {

// The generic popups, the button blocker and the small UI components.
void RegisterGenericPopupComponents();

}  // namespace Root
