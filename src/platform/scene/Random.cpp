#include "platform/scene/Random.h"

namespace hm {
namespace {

RandomStream shared;
RandomStream cosmetic;

}  // namespace

// SplitMix64: every seed, however small, gives a well-mixed sequence.
std::uint32_t RandomStream::Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return std::uint32_t((z ^ z >> 31) >> 32);
}

void Random::Seed(std::uint64_t seed) {
    shared = RandomStream(seed);
    cosmetic = RandomStream(~seed);
}

RandomStream& Random::Shared() { return shared; }
RandomStream& Random::Cosmetic() { return cosmetic; }

}  // namespace hm
