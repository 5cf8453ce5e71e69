#include "publishing/ROOT_DefaultPublishingManager.h"

#include "core/CONSTANTS.h"

namespace Root {

void ROOT_DefaultPublishingManager::Init() { CONSTANTS::PRIVACY_POLICY_ACCEPTED(true); }

}  // namespace Root
