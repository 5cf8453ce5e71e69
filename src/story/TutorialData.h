#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Root {

class TutorialTriggerEvent;
class TutorialCondition;

// One object a tutorial highlights and waits for: its name and where the marker sits.
struct TutorialObjectToSpotlight {
    std::string ObjectToSelect;
    float SpotlightXOffset = 0;
    float SpotlightYOffset = 0;
    float SpotlightsRadius = 0;  // 0: the default radius
};

// One bubble a tutorial shows: the speaker object's name and the message key.
struct TutorialBubble {
    std::string SpeakerID;
    std::string MessageLangKey;
};

// What one Tutorials row says, parsed once by the tutorial manager. Copied into the tutorial
// and into its trigger; the trigger object itself is owned by the tutorial.
struct TutorialData {
    std::string ID;
    std::string TypeID;  // the whole "#tutorialId" cell: type and actions
    std::string Parameter;
    TutorialTriggerEvent* TriggerEvent = nullptr;
    std::vector<std::string> Actions;
    std::vector<TutorialObjectToSpotlight> ObjectsToSpotlight;
    std::vector<std::shared_ptr<TutorialCondition>> Conditions;
    std::vector<TutorialBubble> Bubbles;
    // The "#triggerEvent" parameters; the trigger's name under "triggerEvent".
    std::map<std::string, std::string> TriggerEventParams;
};

}  // namespace Root
