/*
 * Measures the cells on a line once after each enabling, then sizes comets and beams to match. The
 * work waits for LateUpdate because the object gets its position after it is switched on.
 */
#include "board/spawn/LineSweep.h"

#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "platform/render/effects/ParticleSystem.h"

namespace hm {
namespace {

constexpr float kSweepMargin = BoardManager::slotoffset / 2;

// Of the cells on the line's x axis, from edge to edge; empty when there are none.
Spread ExtentAlong(const Transform& line) {
    std::optional<Spread> extent;
    for (const BoardPosition position : kAllBoardPositions) {
        const Slot* cell = BoardManager::main->GetSlot(position);
        if (!cell) continue;
        const Vec3 at = line.InverseTransformPoint(cell->transform().Position());
        // Positions are in the line's own space, so a turned line works too. A cell more than half
        // a slot off the axis belongs to another row.
        if (std::abs(at.y) > kSweepMargin) continue;
        const Spread known = extent.value_or(at.x);
        // With a margin of 40, centres at -80, 0 and 160 give an extent of -120 to 200; gaps
        // between them are ignored.
        extent = {std::min(known.min, at.x - kSweepMargin), std::max(known.max, at.x + kSweepMargin)};
    }
    return extent.value_or(0);
}

}  // namespace

void LineSweep::LateUpdate() {
    if (std::exchange(fitted_, true) || !BoardManager::main) return;
    const auto [left, right] = ExtentAlong(transform());
    for (const Ref<ParticleSystem>& comet : comets) {
        Emitter& flight = comet->emitter;
        // Distance over top speed: 200 at speed 400 lasts 0.5 seconds. A side without cells gives
        // 0, not a negative lifetime.
        flight.lifetime = std::max(flight.direction.min == 0 ? right : -left, 0.0f) / flight.speed.max;
    }
    for (const Ref<ParticleSystem>& beam : beams) {
        beam->emitter.stretch = left < right ? (right - left + 2 * kSweepMargin) / beam->emitter.size.max : 0;
        beam->transform().SetLocalPosition(Vec2((left + right) / 2, 0));
    }
}

}  // namespace hm
