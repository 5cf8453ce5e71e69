/*
 * Turns the two delivery enums into fixed text; the views point at string literals, so they stay
 * valid for the whole run.
 */
#include "engine/delivery/PackError.h"

namespace engine {

std::string_view PackErrorName(PackError error) {
    switch (error) {
        case PackError::NoError: return "NoError";
        case PackError::InternalError: return "InternalError";
        case PackError::NetworkError: return "NetworkError";
        case PackError::InsufficientStorage: return "InsufficientStorage";
        case PackError::PackUnavailable: return "PackUnavailable";
        case PackError::IntegrityError: return "IntegrityError";
        case PackError::Cancelled: return "Cancelled";
    }
    // Reached by a value outside the enum, such as one cast from an integer. The switch has no
    // default, so compilers can warn about an enumerator without a name.
    return "UnknownError";
}

std::string_view PackStatusName(PackStatus status) {
    switch (status) {
        case PackStatus::Pending: return "Pending";
        case PackStatus::Downloading: return "Downloading";
        case PackStatus::WaitingForWifi: return "WaitingForWifi";
        case PackStatus::Completed: return "Completed";
        case PackStatus::Failed: return "Failed";
    }
    return "Unknown";
}

}  // namespace engine
