#pragma once

#include <cstdint>

namespace hm {

/// A sequence of random numbers that its seed decides, the same on every machine.
class RandomStream {
public:
    RandomStream() = default;
    explicit RandomStream(std::uint64_t seed) : state_(seed) {}

    std::uint32_t Next();

    /// Uniform in [0, n); 0 when n is not positive.
    int Below(int n) { return n > 0 ? int(std::uint64_t{Next()} * std::uint64_t(n) >> 32) : 0; }
    /// Uniform in [min, max).
    int Range(int min, int max) { return min + Below(max - min); }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// Uniform in [0, 1).
    float Value() { return float(Next() >> 8) / float(1 << 24); }

private:
    std::uint64_t state_ = 0;
};

/// The shared generator, seeded by the device at launch.
namespace Random {

void Seed(std::uint64_t seed);
RandomStream& Shared();

/// For what is only seen or heard, so that a change of looks never changes a play.
RandomStream& Cosmetic();

inline int Below(int n) { return Shared().Below(n); }
inline int Range(int min, int max) { return Shared().Range(min, max); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline float Value() { return Shared().Value(); }

}  // namespace Random
}  // namespace hm
