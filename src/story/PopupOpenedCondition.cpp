#include "story/PopupOpenedCondition.h"

#include "ui/ROOT_UIManager.h"

namespace Root {

bool PopupOpenedCondition::Check() const {
    ROOT_UIManager* ui = ROOT_UIManager::Current();
    const bool open = ui && (Argument().empty() ? ui->OpenedPopupsCount() > 0 : ui->IsPopupOpened(Argument()));
    return open == ExpectedValue();
}

}  // namespace Root
