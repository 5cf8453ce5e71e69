#include "ui/UILocationConfig.h"

#include "engine/core/GameObject.h"
#include "ui/SkinTemplate.h"

namespace Root {

void UILocationConfig::Init() {
    // A location skin captures only its own templates, and into itself: the game skin stays
    // as start-up made it.
    std::vector<SkinTemplate*> own;
    if (gameObject())
        for (SkinTemplate* t : gameObject()->GetComponentsInChildren<SkinTemplate>()) own.push_back(t);
    Capture(own, false);
    filled_ = true;
}

}  // namespace Root
