#include "screens/Cutscene.h"

namespace Root {

void Cutscene::Play(std::function<void()> onEnd) {
    _onEnd = std::move(onEnd);
    Play();
}

void Cutscene::Play() { Finish(); }

void Cutscene::Finish() {
    // Taken before it runs: the action may play the piece again.
    std::function<void()> onEnd = std::move(_onEnd);
    _onEnd = nullptr;
    if (onEnd) onEnd();
}

}  // namespace Root
