/*
 * Keeps one installed shell pointer for the whole program; model code goes through ModelShell(),
 * which falls back to a shared do-nothing shell when none is set.
 */
#include "mechanics/time_management/model/TM_ModelShell.h"

namespace TimeManagement {

namespace {

TM_ModelShell*& Installed() {
    static TM_ModelShell* shell = nullptr;
    return shell;
}

}  // namespace

TM_ModelShell* TM_ModelShell::Current() { return Installed(); }

void TM_ModelShell::Set(TM_ModelShell* shell) { Installed() = shell; }

TM_ModelShell& ModelShell() {
    static TM_ModelShell none;
    TM_ModelShell* shell = TM_ModelShell::Current();
    return shell ? *shell : none;
}

}  // namespace TimeManagement
