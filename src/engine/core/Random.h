#pragma once
#include <cstdint>
#include <random>

namespace engine {

class World;

// A world's seedable random generator: each world draws from its own, made on first use with
// the default seed and gone with the world, so a seeded run replays whatever else runs in
// the process.
class Random {
public:
    Random() = default;
    explicit Random(World&) {}
    static Random& Of(World& world);
    void Seed(uint64_t seed) { engine_.seed(seed); seed_ = seed; }
    uint64_t SeedValue() const { return seed_; }
    // [min, max) for integers; returns min when max <= min.
    int Range(int min, int max);
    // [min, max] for floats.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    bool Chance(float probability) { return Value() < probability; }
    std::mt19937_64& Engine() { return engine_; }

private:
    std::mt19937_64 engine_{12345};
    uint64_t seed_ = 12345;
};

}  // namespace engine
