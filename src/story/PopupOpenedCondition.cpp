/*
 * Without a UI manager nothing counts as open, so the check then holds only when false is
 * expected.
 */
#include "story/PopupOpenedCondition.h"

#include "core/Reach.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

bool PopupOpenedCondition::Check() const {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    const bool open = ui && (Argument().empty() ? ui->OpenedPopupsCount() > 0 : ui->IsPopupOpened(Argument()));
    return open == ExpectedValue();
}

}  // namespace Root
