#pragma once
#include <map>
#include <string>

namespace Root {

// The attachment each actor wore, by actor name, so an actor spawned again wears it again.
// One for the whole run, made on first use.
class ROOT_ActorStateManager {
public:
    void Init() { actorsAttachments.clear(); }
    bool ActorContainsAnimationAttachment(const std::string& name) const { return actorsAttachments.count(name) > 0; }
    void AddActorsAttachment(const std::string& name, const std::string& attachment) { actorsAttachments[name] = attachment; }
    // The empty text for a name it does not hold.
    std::string GetActorsAnimationAttachment(const std::string& name) const;
    void RemoveActorsAttachment(const std::string& name);

    std::map<std::string, std::string> actorsAttachments;
};

}  // namespace Root
