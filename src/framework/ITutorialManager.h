/*
 * A pure interface through which a mechanic gives the tutorial engine its object and clear
 * handlers, its trigger event manager and its tutorial instances looked up by id.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/MechanicsForward.h"

namespace Mechanics {

// How a mechanic extends the one tutorial engine.
class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;

    virtual TutorialObjectAction ObjectActionHandler() = 0;
    virtual TutorialObjectAction ObjectClearHandler() = 0;
    virtual Root::ROOT_TutorialTriggerEventManager* TriggerEventManager() = 0;
    virtual std::shared_ptr<Root::ROOT_Tutorial> GetTutorialInstanceByID(const std::string& tutorialId) = 0;
};

}  // namespace Mechanics
