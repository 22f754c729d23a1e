#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace hm {

class Camera;
class CandyChip;
class Chip;
class FruitsBoxDragEnable;
class Slot;
enum class Side;

// Turns the pointer into taps on chips and requests to swap them.
class ControlAssistant : public Component {
public:
    using InputEvent = void (ControlAssistant::*)();

    static constexpr float kSwapDragPixels = 30;

    static inline Ref<ControlAssistant> main;
    static inline bool EnableDiagonicSwap = false;

    void Awake() override;
    void Update() override;

    // The cell under the pointer, if any.
    Slot* GetSlotFromTouch();
    void ReleasePressedChip();
    // Whether the level would take a swap now.
    static bool AcceptsSwap();
    // `move` is how far the pointer is from where it went down, in screen pixels.
    void CheckSwap(Vec2 move);
    void CheckCantSwapOfDesktop();
    void CheckCantSwapOfMobile();
    void OnTimerAfterFirstTap();

    // The handlers that `inputEvent` can be. The last two also drag fruit boxes (ControlAssistantFruitsBox.cpp).
    void DecktopUpdate2();
    void MobileUpdate2();
    void DecktopUpdate();
    void MobileUpdate();

    Ref<Camera> controlCamera;
    InputEvent inputEvent = &ControlAssistant::DecktopUpdate2;
    bool isMobilePlatform = false;
    float waitingLimitTime = 1;  // how long a chip stays selected

    Ref<Chip> pressedChip;
    Ref<CandyChip> pressedCandyChip;

private:
    struct Pointer {
        Vec2 position{0};
        bool wentDown = false;
        bool isHeld = false;
    };

    static Pointer Mouse();
    static Pointer FirstTouch();
    GameObject* Cast(Vec2 screenPoint);
    void Handle(const Pointer& pointer);
    bool Press(Vec2 position);
    bool IsBesidePressedChip(const Chip& chip) const;
    void CheckCantSwap(Vec2 position);
    void Tap();
    void Drag(Vec2 move);
    void SwapTowards(Side side);
    void SwapOrRollCandy(Side side, const Slot& neighbour);

    void HandleWithFruitsBox(const Pointer& pointer);
    void CheckPutFruitsBox(Vec2 position);
    void AddDrawPutFruitsBoxLine(const FruitsBoxDragEnable& to);
    void CutFruitsBoxChain(std::size_t length);
    void CrushFruitsBox();

    Ref<GameObject> hit;
    Vec2 pressPoint{0};
    bool firstTap = false;
    float waitingTimeAfterFirstTap = 0;

    Ref<FruitsBoxDragEnable> pressedFruitsBoxDrag;
    std::vector<Ref<FruitsBoxDragEnable>> listPutToFruitsBoxDrag;
    std::vector<Ref<GameObject>> listPutToFruitsBoxLineObject;
};

}  // namespace hm
