/*
 * Opens and closes SDL_mixer and hands out its channels by index, all through one static state
 * record. Open fills in the output format, the channel table and a new generation; Close has the
 * clips free their decoded chunks, then clears the rest but keeps the generation. AudioClip uses
 * the format to turn a chunk's byte count into seconds, and compares generations to discard a
 * decode made for an earlier mixer.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct DeviceState {
    bool open = false;
    bool enabled = true;
    // Set before the device is tried, so a failed open is not repeated by every later caller;
    // SetEnabled clears it.
    bool attempted = false;
    uint64_t generation = 0;
    int frequency = 0, channels = 0, bytesPerSample = 0;
    std::vector<bool> held;  // by mixer channel
    // Left open at exit: static clip caches may already be gone, and the process ends anyway.
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

constexpr int kChannelStep = 16;

}  // namespace

bool AudioDevice::Open() {
    DeviceState& s = State();
    if (s.open) return true;
    if (!s.enabled || s.attempted) return false;
    s.attempted = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No audio device, sound is silent: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("No audio device, sound is silent: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&s.frequency, &format, &s.channels);
    // Bits to bytes: a 16-bit format gives 2, so 44100 Hz stereo counts as 176400 bytes a second
    // in AudioClip::Accept.
    s.bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    s.held.assign(static_cast<size_t>(Mix_AllocateChannels(kChannelStep)), false);
    s.open = true;
    ++s.generation;
    return true;
}

bool AudioDevice::IsOpen() { return State().open; }

void AudioDevice::Close() {
    DeviceState& s = State();
    if (!s.open) return;
    Mix_HaltChannel(-1);
    // After the halt, so no channel still plays a chunk being freed, and before Mix_CloseAudio,
    // while the mixer still exists.
    AudioClip::ReleaseDecoded();
    Mix_AllocateChannels(0);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.held.clear();
    s.open = false;
    s.frequency = s.channels = s.bytesPerSample = 0;
}

void AudioDevice::SetEnabled(bool enabled) {
    DeviceState& s = State();
    s.enabled = enabled;
    s.attempted = false;
    if (!enabled) Close();
}

bool AudioDevice::Enabled() { return State().enabled; }

int AudioDevice::AcquireChannel() {
    DeviceState& s = State();
    if (!s.open) return -1;
    for (size_t i = 0; i < s.held.size(); ++i)
        if (!s.held[i]) {
            s.held[i] = true;
            return static_cast<int>(i);
        }
    // With all 16 held, channel is 16 and 32 are requested, which leaves 17 to 31 for later calls.
    // If the mixer grants no more, held stays at 16 entries and the result is -1.
    const int channel = static_cast<int>(s.held.size());
    s.held.resize(static_cast<size_t>(Mix_AllocateChannels(channel + kChannelStep)), false);
    if (static_cast<size_t>(channel) >= s.held.size()) return -1;
    s.held[static_cast<size_t>(channel)] = true;
    return channel;
}

void AudioDevice::ReleaseChannel(int channel) {
    DeviceState& s = State();
    if (!s.open || channel < 0 || static_cast<size_t>(channel) >= s.held.size()) return;
    // Halted before the slot is marked free, so the next holder does not inherit a playing sound.
    Mix_HaltChannel(channel);
    s.held[static_cast<size_t>(channel)] = false;
}

int AudioDevice::ChannelsInUse() {
    int n = 0;
    for (bool h : State().held) n += h ? 1 : 0;
    return n;
}

uint64_t AudioDevice::Generation() { return State().generation; }
int AudioDevice::Frequency() { return State().frequency; }
int AudioDevice::OutputChannels() { return State().channels; }
int AudioDevice::BytesPerSample() { return State().bytesPerSample; }

}  // namespace engine
