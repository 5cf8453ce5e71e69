/*
 * Fetches the shared progress services through Service; no instance is held here.
 */
#include "progress/ROOT_ProgressServices.h"

#include "progress/ROOT_StoryLevelList.h"
#include "core/Services.h"

namespace Root {

ROOT_ProgressServices& ROOT_ProgressServices::Get() {
    return Service<ROOT_ProgressServices>();
}

}  // namespace Root
