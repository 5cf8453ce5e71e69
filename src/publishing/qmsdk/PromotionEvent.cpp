/*
 * Builds the events for Promotion::enforce so that type, status and level agree: only the
 * end-of-level events carry a status and a level.
 */
#include "publishing/qmsdk/PromotionEvent.h"

namespace qmsdk {

PromotionEvent PromotionEvent::GameEndPreCredits() { return PromotionEvent(PromotionEventType::GameEndPreCredits); }
PromotionEvent PromotionEvent::GameEndPostCredits() { return PromotionEvent(PromotionEventType::GameEndPostCredits); }
PromotionEvent PromotionEvent::MainMenu() { return PromotionEvent(PromotionEventType::MainMenu); }
PromotionEvent PromotionEvent::MapScene() { return PromotionEvent(PromotionEventType::MapScene); }

PromotionEvent PromotionEvent::LevelEndWon(const Level& level) {
    // Winning level 2_7_story gives type 4, status 1 and level (2, 7, Story).
    return PromotionEvent(PromotionEventType::EndOfLevel, LevelStatus::Won, level);
}

PromotionEvent PromotionEvent::LevelEndLost(const Level& level) {
    return PromotionEvent(PromotionEventType::EndOfLevel, LevelStatus::Lost, level);
}

}  // namespace qmsdk
