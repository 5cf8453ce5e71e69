/*
 * Describes the moment in the game for which a promotion is requested. Promotion::enforce copies
 * the type, status and level into the native record.
 */
#pragma once
#include <cstdint>

#include "publishing/qmsdk/Level.h"

namespace qmsdk {

class PromotionEvent {
public:
    // These numbers go to the library as single bytes, so they must keep their values; 3 is not
    // used.
    enum class PromotionEventType : uint8_t {
        Unknown = 0,
        GameEndPreCredits = 1,
        GameEndPostCredits = 2,
        EndOfLevel = 4,
        MainMenu = 5,
        MapScene = 6,
    };
    enum class LevelStatus : uint8_t { Unknown = 0, Won = 1, Lost = 2 };

    // Status Unknown and the empty level (0, 0, Unknown).
    explicit PromotionEvent(PromotionEventType type) : type(type) {}
    // Takes status and level as given, without checking them against the type; the factories below
    // keep them consistent.
    PromotionEvent(PromotionEventType type, LevelStatus status, Level level) : type(type), status(status), level(level) {}

    static PromotionEvent GameEndPreCredits();
    static PromotionEvent GameEndPostCredits();
    static PromotionEvent MainMenu();
    static PromotionEvent MapScene();
    static PromotionEvent LevelEndWon(const Level& level);
    static PromotionEvent LevelEndLost(const Level& level);

    PromotionEventType type = PromotionEventType::Unknown;
    LevelStatus status = LevelStatus::Unknown;
    Level level{0, 0, LevelType::Unknown};
};

}  // namespace qmsdk
