#pragma once
#include <cstdint>
#include <string>

namespace qmsdk {

// Values as the SDK stores them; those that cross into the library go as 8-bit values.
enum class ResultCode : uint8_t {
    Unknown = 0,
    Success = 1,
    NotInitialized = 2,
    NetworkError = 3,
    AlreadyDisplayed = 4,
    PromotionNotAvailable = 5,
    ProductNotAvailable = 6,
    AdsDisabled = 7,
    PlacementNotAvailable = 8,
    CapReached = 9,
    NotLoadedYet = 10,
    NoFill = 11,
    ConsentDialogError = 12,
};

enum class LogLevel : uint8_t { None = 0, Fatal = 1, Error = 2, Warn = 3, Info = 4, Debug = 5, All = 6 };

enum class AdPresentationState : uint8_t { Dismissed = 0, CompletedWithReward = 1 };

enum class LevelMoment : uint8_t { Unknown = 0, Before = 1, After = 2 };

enum class LevelDifficulty : uint8_t { Unknown = 0, Easy = 1, Medium = 2, Hard = 3 };

enum class LevelType : uint8_t { Unknown = 0, Story = 1, Bonus = 2, Challenge = 3 };

// The SDK's Types module and the binding's texts of its enumerations.
class Types {
public:
    // The library's text for a result code; without the library, the code's name.
    static std::string toHumanReadable(ResultCode resultCode);
    static std::string toString(LevelMoment moment);
    static std::string toString(LevelDifficulty difficulty);
    static std::string toString(LevelType type);
};

}  // namespace qmsdk
