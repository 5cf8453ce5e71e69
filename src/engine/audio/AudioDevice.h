#pragma once
#include <cstdint>

namespace engine {

// The process's one mixer output. It opens on first need; when no device can be opened (or
// audio is disabled, as in headless runs) sources and music keep their timing but are silent.
// Main thread only.
class AudioDevice {
public:
    // Opens the mixer unless disabled or an earlier attempt failed; true when open.
    static bool Open();
    static bool IsOpen();
    // Frees every decoded clip and the mixer channels; playing voices go silent.
    static void Close();
    // Disabled: never opens (closing an open mixer). Enabling allows a new attempt.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // A mixer channel no one else holds (the channel count grows as needed); -1 when closed.
    static int AcquireChannel();
    // Halts the channel and hands it back.
    static void ReleaseChannel(int channel);
    static int ChannelsInUse();
    // Changes on every open, so channels taken before a close are known to be stale.
    static uint64_t Generation();

    // The output format, for lengths of decoded clips; 0 while closed.
    static int Frequency();
    static int OutputChannels();
    static int BytesPerSample();
};

}  // namespace engine
