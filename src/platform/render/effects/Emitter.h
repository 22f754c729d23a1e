#pragma once

#include <vector>

#include "platform/render/Sprite.h"

namespace hm {

/// A value that each particle draws for itself.
struct Spread {
    constexpr Spread(float value = 0) : min(value), max(value) {}
    constexpr Spread(float low, float high) : min(low), max(high) {}
    float min, max;
};

/// What a particle system emits. Times are seconds, lengths logical pixels, angles degrees anticlockwise from the
/// right.
struct Emitter {
    std::vector<Sprite> sprites;  ///< Each particle takes one.
    Blend blend = Blend::Normal;

    float delay = 0;
    float duration = 1;  ///< Of the emission, or of one round of it.
    bool loop = false;
    int burst = 0;   ///< Particles at the start of each round.
    float rate = 0;  ///< Particles a second throughout.
    Spread lifetime = 1;

    Vec2 area{0};   ///< A particle starts anywhere in a box of this size,
    Spread radius;  ///< and this far out along its direction.
    Spread direction{0, 360};
    bool evenly = false;  ///< A burst fans out over `direction` in equal steps.
    Spread speed;
    float drag = 0;     ///< Speed decays by e to the power of minus this each second.
    float gravity = 0;  ///< Downwards on screen, however the emitter is turned.
    Spread orbit;       ///< Degrees a second around the emitter.

    Spread size = 16;      ///< The width; the height keeps the sprite's shape.
    float startScale = 1;  ///< The size is multiplied by a value that eases from this
    float endScale = 1;    ///< to this.
    float stretch = 1;     ///< Multiplies the width alone.
    Spread angle;
    Spread spin;
    bool alignToMotion = false;  ///< Turns the sprite's right side the way it flies.
    Spread tumble;               ///< Degrees a second about its own x axis, as confetti turns.

    std::vector<Color> colors;  ///< Each particle takes one; white when there are none.
    Color endTint;              ///< The colour is multiplied by a value that goes from white to this.
    float fadeIn = 0;           ///< Fractions of the lifetime.
    float fadeOut = 0.4f;

    bool worldSpace = false;  ///< Particles stay behind when the emitter moves.
};

}  // namespace hm
