/*
 * Hides the bonus widget whatever value ToggleBonus is given.
 */
#include "screens/ROOT_ContentBonus.h"

#include "engine/core/GameObject.h"

namespace Root {

void ROOT_ContentBonus::ToggleBonus(bool) { gameObject()->SetActive(false); }

}  // namespace Root
