#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Geometry.h"

namespace hm {

struct DeviceEvent;

/// The resizable desktop window: it shows the scene and reports what the user does.
class Window {
public:
    /// Throws, with one clear line, when there is no display.
    Window(const std::string& title, glm::ivec2 size);
    ~Window();

    /// In the display's own pixels.
    glm::ivec2 Size() const { return size_; }
    /// Keeps the shape when the desktop is too small for that size. A maximised window stays as it is.
    void Resize(glm::ivec2 size);
    bool IsMinimised() const { return minimised_; }
    /// Until there has been something to show.
    bool IsBlank() const { return isBlank_; }

    /// Paints the running application's scene, unless the window already shows just that.
    void ShowScene();
    void PollEvents(std::vector<DeviceEvent>& events);

private:
    struct Native;

    void ReadSize();
    void FollowWindowEvent(int what, std::vector<DeviceEvent>& events);
    Vec2 ToScreen(int x, int y) const;

    std::unique_ptr<Native> native_;
    glm::ivec2 size_{1};
    bool minimised_ = false;
    bool isBlank_ = true;
    bool damaged_ = true;
    unsigned stillFrames_ = 0;
};

}  // namespace hm
