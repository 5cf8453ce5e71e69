#include "mechanics/time_management/guidance/TM_HintPointer.h"

namespace TimeManagement {

bool TM_HintPointer::IsActive() const { return false; }
void TM_HintPointer::DisplayHint(engine::Component*, TM_Customer*, bool) {}
void TM_HintPointer::Show() {}
void TM_HintPointer::Hide() {}
void TM_HintPointer::Autoplay() {}

}  // namespace TimeManagement
