#pragma once

#include <optional>

#include "platform/render/Renderer.h"
#include "platform/render/effects/Emitter.h"
#include "platform/render/effects/Path.h"

namespace hm {

/// Draws an emitter's particles. Each is a closed formula of its number and its age, so nothing is simulated, an unseen
/// system costs nothing, and play's random numbers are left alone. Switching it off clears it.
class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(Emitter description = {}, int order = 0) : emitter(std::move(description)) {
        sortingOrder = order;
    }

    Emitter emitter;
    /// Plays each time it is switched on.
    bool playOnAwake = true;
    /// Drawn on past the screen's edges in a wide window, for a burst over everything that may fly beyond them.
    bool overflowsScreen = false;
    /// Multiplies every particle's colour.
    Color color;

    /// Starts from the beginning, unless it is still emitting.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    /// Ends the emission and removes the particles.
    void Clear() { run_.reset(); }
    void Restart();

    /// Whether it is emitting or may still have particles.
    bool IsPlaying() const;
    /// From the start until the last particle of one round is gone.
    float TotalSeconds() const { return emitter.delay + emitter.duration + emitter.lifetime.max; }

    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Run {
        double start;
        std::optional<double> stop;
        std::uint64_t seed;
    };

    /// In seconds after the first emission.
    double Age() const;
    double EmissionEnd() const;

    std::optional<Run> run_;
    std::uint32_t runCount_ = 0;
    Path path_;
};

}  // namespace hm
