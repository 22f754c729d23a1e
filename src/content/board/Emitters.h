#pragma once

#include <initializer_list>

#include "content/board/Pieces.h"
#include "platform/render/effects/ParticleSystem.h"

// The ingredients of the board's effects. Particles cost nothing while nobody looks, so even a single flash is one.
// Sizes are diameters in logical pixels.
namespace hm::art {

// Plays the emitters, in front of the board, whenever the object is switched on.
void Emit(GameObject& object, std::initializer_list<Emitter> emitters);
// Adds emitters that wait for the clip event that this answers. An object takes one such group.
Clip::Handler EmitOnCue(GameObject& object, std::initializer_list<Emitter> emitters);

Emitter After(float seconds, Emitter emitter);

Emitter Flash(Color color, float size, float seconds);
Emitter Rays(Color color, float size, float seconds);
Emitter Shockwave(Color color, float size, float seconds);
// A ring that closes in.
Emitter Implosion(Color color, float size, float seconds);
// A piece's own picture, scaled from `from` to `to`.
Emitter Ghost(Sprite sprite, float from, float to, float seconds);

struct Scatter {
    int count = 8;
    float speed = 260;
    float size = 16;
};
// Solid bits that are thrown out and fall.
Emitter Debris(Sprite sprite, std::vector<Color> colors, Scatter scatter = {});
Emitter Twinkles(Color color, Scatter scatter = {});
Emitter Dust(Color color, Scatter scatter = {.count = 6, .speed = 110, .size = 40});
// Sparks that are drawn in from `radius` for so long.
Emitter Gather(std::vector<Color> colors, float radius, float seconds);

// These loop.
Emitter Halo(Sprite sprite, Color color, float size);
Emitter Glints(float perSecond);
Emitter Tail(std::vector<Color> colors);

}  // namespace hm::art
