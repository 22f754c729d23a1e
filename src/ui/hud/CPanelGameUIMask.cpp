/*
 * Covers the screen outside the board with a mask made at run time. BoardWindow works out the
 * visible rectangle in screen pixels, InitGameCameraMasking cuts it out of an opaque white picture
 * as transparent pixels and stores that in UIManager, and EnableGameCameraMasking uses the stored
 * picture or has one made first.
 */
#include "board/BoardManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "play/GameMain.h"
#include "ui/UIManager.h"
#include "ui/hud/CPanelGameUI.h"

namespace hm {
namespace {

// In screen pixels, with both bounds inside.
Rect BoardWindow(GameCameraMaskingType type, const InGameUIOrientationPortrait& layout) {
    const Vec2 screen = Screen::Size();
    const Vec3 centre = BoardManager::main->slotGroup->transform().Position();
    const auto onScreen = [](const Camera& camera, Vec3 point) { return Vec2(camera.WorldToScreenPoint(point)); };

    if (type == GameCameraMaskingType::Digging) {
        const Vec3 half(Vec2(CPanelGameUI::MaskBoardOffsetValue), 0);
        // Taking 1 off the far corner fits bounds that both count as inside: around 0 the window
        // runs from -312 to 311.
        return Rect::Between(onScreen(*Camera::Main(), centre - half), onScreen(*Camera::Main(), centre + half - 1.0f));
    }
    // A wide or square screen gets a square window as high as the screen, centred on the board's
    // x.
    if (screen.x >= screen.y) return Rect::Around({onScreen(*Camera::Main(), centre).x, screen.y / 2}, Vec2(screen.y));

    // An upright screen keeps its full width, and the two anchors set the bottom and top.
    const Camera& display = *GameMain::main->UIGameCamera;
    return Rect::Between({0, onScreen(display, layout.AnchorBoardPositionBottom->transform().Position()).y},
                         {screen.x, onScreen(display, layout.AnchorBoardPositionTop->transform().Position()).y});
}

}  // namespace

Sprite CPanelGameUI::InitGameCameraMasking(GameCameraMaskingType type) {
    const Rect window = BoardWindow(type, *varPortrait);
    const glm::ivec2 size(Screen::Size()), from(window.Min()), to(window.Max());
    Pixels mask(size.x, size.y, {255, 255, 255, 255});
    // The window may reach past the screen, so both loops are cut to the picture: on a screen 1080
    // wide, a right bound of 1080 stops at column 1079. Rows are flipped, since the picture counts
    // them the other way: at a height of 1920, y = 0 lands in row 1919.
    for (int y = std::max(from.y, 0); y <= std::min(to.y, size.y - 1); ++y) {
        for (int x = std::max(from.x, 0); x <= std::min(to.x, size.x - 1); ++x) mask.At(x, size.y - 1 - y).a = 0;
    }
    return UIManager::Instance().spriteBGMaskPortrait = Sprite::FromPixels(std::move(mask));
}

void CPanelGameUI::EnableGameCameraMasking(GameCameraMaskingType type) {
    const Sprite& stored = UIManager::Instance().spriteBGMaskPortrait;
    ImageBGMask->sprite = stored ? stored : InitGameCameraMasking(type);
    ImageGameMaskBG->sprite = ImageGameBG->sprite;
    // Copied at this moment, so SetBGCanvasScalar should run first; a later change reaches the
    // mask when it is next enabled.
    BGMaskCanvasScaler->matchWidthOrHeight = BGCanvasScaler->matchWidthOrHeight;
    ObjBGMask->SetActive(true);
}

void CPanelGameUI::DisableGameCameraMasking() {
    ObjBGMask->SetActive(false);
    ImageGameMaskBG->sprite = {};
}

void CPanelGameUI::SetBGCanvasScalar() {
    constexpr float kDesignedShape = 1.5f;
    // A square screen gives 1 / 1.5, about 0.67, and one twice as high as wide gives 1.33, clamped
    // to 1.
    BGCanvasScaler->matchWidthOrHeight = Clamp01(Screen::Height() / Screen::Width() / kDesignedShape);
}

}  // namespace hm
