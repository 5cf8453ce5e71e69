#pragma once
// A fresh profile is asked for its name on the main menu. Tests about other things start from
// a named one: they answer the question as a player would, typing a name and accepting it.
#include "core/Reach.h"
#include "screens/NewProfilePopup.h"
#include "ui/ROOT_UIManager.h"

namespace coretest {

inline void NameFreshProfile(const char* name = "Mia") {
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    auto* popup = ui ? dynamic_cast<Root::NewProfilePopup*>(ui->newProfilePopup.Get()) : nullptr;
    if (!popup || !popup->IsOpen()) return;
    popup->OnNameChanged(name);
    popup->RequestAccept();
}

}  // namespace coretest
