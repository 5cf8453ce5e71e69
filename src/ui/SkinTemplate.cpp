/*
 * Gives skin templates their common base work: hiding the object, reaching the game skin, and
 * reporting bad scene data as warnings instead of stopping.
 */
#include "ui/SkinTemplate.h"

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "ui/ROOT_SkinableManager.h"
#include "ui/ROOT_UIConfig.h"

namespace Root {

void SkinTemplate::Init() {
    if (gameObject()) gameObject()->SetActive(false);
}

ROOT_UIConfig* SkinTemplate::GameSkin() {
    ROOT_SkinableManager* skins = Reach<ROOT_SkinableManager>();
    return skins ? skins->gameSkin.Get() : nullptr;
}

void SkinTemplate::ReportUnknownType(int type) const {
    ROOT_DebugManager::PromptWarning("Skin template " + gameObject()->Name() + " lists unknown skin type " + std::to_string(type) +
                                  "; it is ignored");
}

bool SkinTemplate::HasWidget(bool present, std::string_view widget) const {
    // The flag is set before the warning, so repeated captures stay quiet, yet a missing widget
    // still returns false each time.
    if (!present && !reportedMissingWidget_) {
        reportedMissingWidget_ = true;
        ROOT_DebugManager::PromptWarning("Skin template " + gameObject()->Name() + " has no " + std::string(widget) + " to capture");
    }
    return present;
}

}  // namespace Root
