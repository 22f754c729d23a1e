/*
 * Opens the desktop window through SDL, paints the scene into it and turns SDL's events into the
 * game's own. At the start, fonts and atlas indexes load on another thread while the window opens.
 * ShowScene gathers a new draw list and paints it only if it differs from the one on screen or the
 * window is damaged; then the two lists swap places. PollEvents steers this: an event ends the
 * resting pace, and a resize, an exposure or a renderer reset marks the window damaged.
 */
#include "platform/desktop/Window.h"

#include <thread>
#include <utility>

#include "platform/desktop/WarmHeap.h"
#include "platform/input/DeviceEvent.h"
#include "platform/render/Painter.h"
#include "platform/render/SceneGatherer.h"
#include "platform/render/Screen.h"
#include "platform/render/text/Shaper.h"

namespace hm {
namespace {

using Type = DeviceEvent::Type;

constexpr const char* kIconSprite = "AppIcon";
constexpr glm::ivec2 kSmallestWindow{240, 360};
constexpr float kShareOfDesktop = 0.92f;  // leaves room for the title bar
// WarmHeap divides this into ten blocks of 4 MiB.
constexpr std::size_t kFirstTexturesBytes = 40 << 20;

// Looking for a change is most of what a resting frame costs. After a while without one, and without input, only every
// few frames are looked at.
constexpr unsigned kFramesUntilRest = 50, kRestingStride = 4;

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_LEFT, Key::Left},       {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},        {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},       {SDLK_END, Key::End},        {SDLK_LSHIFT, Key::Shift}, {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},   {SDLK_RCTRL, Key::Control},  {SDLK_LALT, Key::Alt},     {SDLK_RALT, Key::Alt},
    {SDLK_KP_ENTER, Key::Return}, {SDLK_AC_BACK, Key::Escape},
};

Key KeyOf(SDL_Keycode code) {
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code) return key;
    }
    // In SDL a key that types a character has that character as its code. Above Delete, which is
    // 127, come accented letters and keys marked by a high bit; a char would cut those down to
    // some other key, so they count as none.
    return code <= SDLK_DELETE ? CharacterKey(char(code)) : Key::None;
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        // For the extra buttons of some mice, PollEvents then reports nothing.
        default: return std::nullopt;
    }
}

// Holds SDL's video subsystem for as long as it lives. It cannot be copied, since each copy would
// shut the subsystem down once more.
class Video {
public:
    // The hints come before the start because SDL picks its video driver while starting.
    Video() {
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Lets the click that brings the window to the front count as a click in the game as well.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Left to itself, SDL falls back on a driver that shows nothing. The environment still overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("No display to open a window on");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

glm::ivec2 FitToDesktop(glm::ivec2 size, int display) {
    SDL_Rect desktop;
    // When the desktop's size is unknown, the wanted size stands.
    if (SDL_GetDisplayUsableBounds(display, &desktop) != 0) return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Vec2(size);
    // One factor for both sides keeps the shape, and the 1 keeps the window from growing. On a
    // usable area of 1920 by 1000, a wanted 640 by 960 is scaled by 920 / 960 to 613 by 920; the
    // added half rounds to the nearest whole number.
    return Vec2(size) * std::min({1.0f, room.x, room.y}) + 0.5f;
}

void SetIcon(SDL_Window* window) {
    if (!Sprite::Exists(kIconSprite)) return;
    const Texture& picture = *Sprite(kIconSprite).data().texture;
    Pixels icon(picture.Size().x, picture.Size().y);
    // Only the row of a band's corner is used, so bands have to span the full width of the
    // picture.
    picture.Read(0,
                 [&](glm::ivec2 corner, const Pixels& band) { std::ranges::copy(band.data, &icon.At(0, corner.y)); });
    // SDL makes its own copy, so the surface may go at the end of this line.
    SDL_SetWindowIcon(window, SurfaceOver(icon).get());
}

SdlPtr<SDL_Window> OpenWindow(const std::string& title, glm::ivec2 wanted) {
    const glm::ivec2 size = FitToDesktop(wanted, 0);
    const auto open = [&](Uint32 flags) {
        return SdlPtr<SDL_Window>(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                   size.x, size.y,
                                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags));
    };
    // Has to be set before the window is created to take effect. The scene is painted flat,
    // without a depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SdlPtr<SDL_Window> window = open(SDL_WINDOW_OPENGL);
    // Without OpenGL a plain window still serves, as SDL can also render in software.
    if (!window) window = open(0);
    if (!window) ThrowSdlError("Cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    return window;
}

}  // namespace

// Members are built from top to bottom and destroyed in reverse, so their order matters. The video
// has to start before the window opens, and the painter has to go before its window, and the
// window before the video.
struct Window::Native {
    Native(const std::string& title, glm::ivec2 size) : window(OpenWindow(title, size)) {
        // Runs when the window and the painter already exist. Fonts and sprites are not to be used
        // before this join; SetIcon needs them right afterwards. The reset waits for the thread
        // that touches the memory, then frees the blocks for the textures to come.
        loader.join();
        warmHeap.reset();
    }

    std::optional<WarmHeap> warmHeap{kFirstTexturesBytes};
    Video video;
    // Opening a window is mostly waiting for the graphics driver. No earlier: starting the video switches the locale.
    std::jthread loader{[] {
        Shaper::Shared().LoadFonts();
        Sprite::Exists(kIconSprite);  // reads the atlases' indexes
    }};
    SdlPtr<SDL_Window> window;
    Painter painter{*window, SDL_RENDERER_PRESENTVSYNC};
    SceneGatherer gatherer;
    DrawList shown, next;
};

Window::Window(const std::string& title, glm::ivec2 size) : native_(std::make_unique<Native>(title, size)) {
    SetIcon(native_->window.get());
    ReadSize();
}

Window::~Window() = default;

void Window::Resize(glm::ivec2 size) {
    SDL_Window* window = native_->window.get();
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    // SDL answers with a negative number when it cannot tell the display; the first one is taken
    // then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    size = FitToDesktop(size, display);
    if (size == size_) return;
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    // Read at once, so Size is up to date before the event about the change arrives.
    ReadSize();
}

void Window::ReadSize() {
    SDL_GetRendererOutputSize(native_->painter.renderer(), &size_.x, &size_.y);
    // Neither side is ever 0, so a division by the size stays defined. Callers also rely on this
    // method to force a repaint, even when the size is the same.
    size_ = {std::max(size_.x, 1), std::max(size_.y, 1)};
    damaged_ = true;
}

void Window::ShowScene() {
    // After 50 still frames only those counted 52, 56, 60 and so on are looked at, so a change
    // that comes without input may show up to three frames late.
    if (minimised_ || (++stillFrames_ > kFramesUntilRest && stillFrames_ % kRestingStride != 0)) return;
    Native& native = *native_;
    native.gatherer.Gather(native.next);
    // Until the scene first has something to draw, nothing is presented, and the damage mark stays
    // set for that first paint.
    if (isBlank_ && native.next.Batches().empty()) return;
    // Damage is cleared here and skips the comparison, since an unchanged scene must still be
    // painted again.
    if (!std::exchange(damaged_, false) && native.next.LooksLike(native.shown)) return;

    stillFrames_ = 0;
    native.painter.Paint(native.next);
    SDL_RenderPresent(native.painter.renderer());
    // The list just painted becomes the one to compare with, and the old one is filled anew next
    // time.
    std::swap(native.shown, native.next);
    // After the first paint, the warmed memory that is still free goes back to the system.
    if (std::exchange(isBlank_, false)) WarmHeap::ReleaseUnused();
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(native_->window.get(), &points.x, &points.y);
    // SDL reports the mouse in window points, which on a dense display are larger than pixels. In
    // a window 640 points and 1280 pixels wide, x = 100 becomes 100.5 * 1280 / 640 = 201, the
    // middle of that point.
    return Screen::FromWindow((Vec2(x, y) + 0.5f) * Vec2(size_) / Vec2(points));
}

void Window::PollEvents(std::vector<DeviceEvent>& events) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        stillFrames_ = 0;
        switch (event.type) {
            case SDL_QUIT: events.push_back({Type::Quit}); break;
            case SDL_WINDOWEVENT: FollowWindowEvent(event.window.event, events); break;
            // After a device reset the textures are lost as well, so they are forgotten before the
            // repaint that both resets need.
            case SDL_RENDER_DEVICE_RESET: native_->painter.ForgetTextures(); [[fallthrough]];
            case SDL_RENDER_TARGETS_RESET: damaged_ = true; break;
            case SDL_MOUSEMOTION:
                events.push_back({Type::PointerMove, ToScreen(event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEWHEEL: events.push_back({Type::Wheel, {event.wheel.preciseX, event.wheel.preciseY}}); break;
            case SDL_TEXTINPUT: events.push_back({.type = Type::Text, .text = event.text.text}); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (const auto button = ButtonOf(event.button.button)) {
                    const Type type = event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp;
                    events.push_back({type, ToScreen(event.button.x, event.button.y), *button});
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (const Key key = KeyOf(event.key.keysym.sym); key != Key::None) {
                    events.push_back(
                        {.type = event.key.state == SDL_PRESSED ? Type::KeyDown : Type::KeyUp, .key = key});
                }
                break;
        }
    }
}

void Window::FollowWindowEvent(int what, std::vector<DeviceEvent>& events) {
    switch (what) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: events.push_back({Type::FocusGained}); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: events.push_back({Type::FocusLost}); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: ReadSize(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The exchange lets only a real change through: a repeated minimise sends one Pause,
            // and the first showing of the window sends no Resume.
            if (!std::exchange(minimised_, true)) events.push_back({Type::Pause});
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (std::exchange(minimised_, false)) events.push_back({Type::Resume});
            ReadSize();
            break;
    }
}

}  // namespace hm
