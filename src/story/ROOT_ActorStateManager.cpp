/*
 * Looks up and drops entries by actor name: find avoids adding an empty entry, as operator[]
 * would, and an erase count of 0 shows that the name was unknown.
 */
#include "story/ROOT_ActorStateManager.h"

#include "core/ROOT_DebugManager.h"
#include "core/Services.h"

namespace Root {

std::string ROOT_ActorStateManager::GetActorsAnimationAttachment(const std::string& name) const {
    auto it = actorsAttachments.find(name);
    return it == actorsAttachments.end() ? std::string() : it->second;
}

void ROOT_ActorStateManager::RemoveActorsAttachment(const std::string& name) {
    if (actorsAttachments.erase(name) == 0)
        ROOT_DebugManager::LogError("Actor - " + name + " is not assigned to actorsAttachments");
}

}  // namespace Root
