#pragma once

#include <functional>
#include <stdexcept>

#include "autoplay/Invariants.h"
#include "frame/BoosterType.h"
#include "level/BoardPosition.h"
#include "platform/scene/Geometry.h"

namespace hm {

class HeadlessDevice;
class MapData;

// The board never came to rest, an invariant broke, or an exception was logged.
class Stuck : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Works the running application as a player would, through the device's pointer and keys. Every call that runs frames
// throws Stuck when the game does not get where it should.
class LevelDriver {
public:
    using Edit = std::function<void(MapData&)>;

    explicit LevelDriver(HeadlessDevice& device) : device_(device) {}

    // Registers the content and starts the game. Ends in the lobby.
    void Boot();
    // Ends in the frame in which the board is built. `edit` adds what a level record cannot carry.
    void Enter(int level, const Edit& edit = {});
    // Sits out the goal message and the start sequence, and closes a tutorial page.
    void AwaitFirstTurn();
    // The same without waiting for the board to rest.
    void AwaitStart();
    // Ends when the turn is over, nothing moves or flies, every goal piece that was let go has landed, and the
    // invariants hold; or when the level has its result.
    void Settle();
    // The same without the invariants, and for at most `frames` frames.
    void RestWithin(int frames);

    // These end as soon as the pointer is up again.
    void Drag(BoardPosition from, BoardPosition to);
    void Tap(BoardPosition cell);
    void PressBoosterButton(BoosterType type);
    // Presses the button, waits until the booster takes aim, and taps the cell.
    void AimBooster(BoosterType type, BoardPosition cell);

    void Step(int frames = 1);
    // `awaited` names the condition in the error.
    void RunUntil(const std::function<bool()>& done, std::string_view awaited, double seconds = kPatience);

    static Vec2 ScreenPoint(BoardPosition cell);

private:
    static constexpr double kPatience = 600;  // game seconds: the longest cascades are far shorter

    void AwaitRest();

    HeadlessDevice& device_;
    Invariants invariants_;
    std::size_t logRead_ = 0;
};

}  // namespace hm
