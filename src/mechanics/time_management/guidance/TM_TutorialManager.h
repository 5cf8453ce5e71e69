#pragma once
#include <memory>
#include <string>

#include "mechanics/framework/BaseTutorialManager.h"

namespace TimeManagement {

// The mechanic's tutorial manager. The mechanic has no tutorial kinds or trigger events of
// its own yet: its tutorials use the core's.
class TM_TutorialManager : public Mechanics::BaseTutorialManager {
public:
    static inline const std::string SHOW_ELEMENT_ON_ORDER_ID = "tut_ShowElementOnOrder";

    Mechanics::TutorialObjectAction ObjectActionHandler() override;
    Mechanics::TutorialObjectAction ObjectClearHandler() override;
    Root::ROOT_TutorialTriggerEventManager* TriggerEventManager() override;
    std::shared_ptr<Root::ROOT_Tutorial> GetTutorialInstanceByID(const std::string& tutorialId) override;

protected:
    void Init() override {}
};

}  // namespace TimeManagement
