#include "progress/ROOT_ProgressServices.h"

#include "progress/ROOT_StoryLevelList.h"

namespace Root {

ROOT_ProgressServices& ROOT_ProgressServices::Get() {
    static ROOT_ProgressServices services;
    return services;
}

}  // namespace Root
