#pragma once

namespace Root {

// The kinds of download error the download manager shows a popup for.
enum class ErrorType { None = 0, Download = 1, Save = 2, NoSpace = 3, NoConnection = 4 };

}  // namespace Root
