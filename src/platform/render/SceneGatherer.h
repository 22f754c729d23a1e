#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

namespace hm {

class Camera;
class DrawList;
class Renderer;

/// Turns what the cameras see into a draw list. It keeps its memory from frame to frame.
class SceneGatherer {
public:
    /// Replaces the list's contents with the running application's scene.
    void Gather(DrawList& list);

private:
    struct Entry {
        std::tuple<int, int, float, std::uint64_t> order;
        Renderer* renderer;
    };

    void GatherAll(DrawList& list);
    void GatherCamera(const Camera& camera, DrawList& list);

    std::vector<Camera*> cameras_;
    std::vector<Entry> entries_;
};

}  // namespace hm
