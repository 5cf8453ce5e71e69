#pragma once

namespace Root {

// How a download shows itself to the player.
enum class DownloadVisualization { None = 0, DownloadPopup = 1, LoadingDim = 2 };

}  // namespace Root
