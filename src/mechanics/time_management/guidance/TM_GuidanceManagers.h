#pragma once

namespace TimeManagement {

class TM_HintManager;
class TM_TutorialManager;
class TM_UIManager;

// How guidance objects reach the guidance's own managers; the shell's registry (TM_Managers)
// sits below and does not know them. Found in the loaded scenes on first use and kept until
// destroyed; null while there is none.
class TM_GuidanceManagers {
public:
    static TM_HintManager* HintManager();
    static TM_TutorialManager* TutorialManager();
    static TM_UIManager* UIManager();
};

}  // namespace TimeManagement
