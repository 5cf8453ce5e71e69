#pragma once
#include "story/ROOT_TutorialShowOnPopup.h"

namespace Root {

// "tut_ClosePopup": returns from the popup named by "#parameter" and finishes at once.
class ROOT_ClosePopupTriggerAction : public ROOT_TutorialShowOnPopup {
public:
    void Activate() override;
};

}  // namespace Root
