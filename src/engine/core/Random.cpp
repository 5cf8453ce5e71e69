#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace engine {

Random& Random::Of(World& world) { return world.Module<Random>(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Own mapping instead of std::uniform_int_distribution: its output differs between
    // standard libraries, and saved seeds must replay the same everywhere.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t x;
    do x = engine_();
    while (x >= limit);
    return static_cast<int>(min + static_cast<int64_t>(x % span));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    double unit = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740991.0);  // [0,1]
    return static_cast<float>(min + (max - min) * unit);
}

}  // namespace engine
