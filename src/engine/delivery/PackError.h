#pragma once
#include <string_view>

namespace engine {

// Where a pack request stands. A request ends as Completed or Failed; Failed carries a PackError.
enum class PackStatus {
    Pending,         // asked for, not started yet
    Downloading,     // files are being fetched or checked
    WaitingForWifi,  // held until Wi-Fi or until the player accepts carrier data
    Completed,       // every file of the pack is on the device and checked
    Failed,          // see PackRequest::Error()
};

// Why a pack request failed. The names are what the player is shown.
enum class PackError {
    NoError,
    InternalError,        // the server failed (5xx) or a local step failed; worth another try
    NetworkError,         // no answer, a cut transfer or a timeout
    InsufficientStorage,  // the save folder has no room for the pack
    PackUnavailable,      // the pack or one of its files is unknown here or on the server
    IntegrityError,       // a file's size or SHA-256 differs from the catalogue
    Cancelled,            // stopped by the caller
};

std::string_view PackErrorName(PackError error);
std::string_view PackStatusName(PackStatus status);

}  // namespace engine
