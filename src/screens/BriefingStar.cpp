/*
 * Returns a star to its starting place; Start has to run before Init, which otherwise uses the
 * default position.
 */
#include "screens/BriefingStar.h"

#include "engine/core/GameObject.h"

namespace Root {

void BriefingStar::Start() { _startPosition = GetTransform().LocalPosition(); }

void BriefingStar::Init() {
    gameObject()->SetActive(true);
    GetTransform().SetLocalPosition(_startPosition);
}

}  // namespace Root
