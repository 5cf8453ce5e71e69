/*
 * Turns the SDK's enumerations into text. Result codes are worded by the library when it offers an
 * entry point for that, and by the built-in names otherwise; the level enumerations are named
 * here, in lower case, without asking the library.
 */
#include "publishing/qmsdk/Types.h"

#include "core/Reach.h"
#include "publishing/qmsdk/Binding.h"
#include "publishing/qmsdk/LibWrapperHelper.h"

namespace qmsdk {

namespace {

// The binding's own names, for when the library cannot be asked.
const char* Name(ResultCode code) {
    switch (code) {
        case ResultCode::Success: return "Success";
        case ResultCode::NotInitialized: return "NotInitialized";
        case ResultCode::NetworkError: return "NetworkError";
        case ResultCode::AlreadyDisplayed: return "AlreadyDisplayed";
        case ResultCode::PromotionNotAvailable: return "PromotionNotAvailable";
        case ResultCode::ProductNotAvailable: return "ProductNotAvailable";
        case ResultCode::AdsDisabled: return "AdsDisabled";
        case ResultCode::PlacementNotAvailable: return "PlacementNotAvailable";
        case ResultCode::CapReached: return "CapReached";
        case ResultCode::NotLoadedYet: return "NotLoadedYet";
        case ResultCode::NoFill: return "NoFill";
        case ResultCode::ConsentDialogError: return "ConsentDialogError";
        // Listed in place of a default, so that compilers which check switches over enumerations
        // can report a missing code. A value outside the enumeration, possible because codes are
        // cast from the library's bytes, also reaches the return below.
        case ResultCode::Unknown: break;
    }
    return "Unknown";
}

}  // namespace

std::string Types::toHumanReadable(ResultCode resultCode) {
    // The same code may read differently with and without the library, so compare codes rather
    // than these texts.
    if (auto entry = Root::Reach<Binding>().toHumanReadableEntry())
        return LibWrapperHelper::_intPtrToString(entry(static_cast<uint8_t>(resultCode)));
    return Name(resultCode);
}

std::string Types::toString(LevelMoment moment) {
    switch (moment) {
        case LevelMoment::Before: return "before";
        case LevelMoment::After: return "after";
        default: return "unknown";
    }
}

std::string Types::toString(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Easy: return "easy";
        case LevelDifficulty::Medium: return "medium";
        case LevelDifficulty::Hard: return "hard";
        default: return "unknown";
    }
}

// Level::ToString builds on these texts, so a change here also changes what it returns.
std::string Types::toString(LevelType type) {
    switch (type) {
        case LevelType::Story: return "story";
        case LevelType::Bonus: return "bonus";
        case LevelType::Challenge: return "challenge";
        default: return "unknown";
    }
}

}  // namespace qmsdk
