#include "ui/InputView.h"

namespace Root {

// Collecting the view's selectables and setting the players' controllers need the selectable
// and controller classes; these bodies grow with them.
void InputView::Init() {}

SelectableObject* InputView::GetDefaultSelectableObject() { return nullptr; }

void InputView::OnViewActivate() { SetPlayersHanlders(); }

void InputView::SetPlayersHanlders() {}

}  // namespace Root
