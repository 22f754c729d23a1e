#pragma once

#include <memory>
#include <thread>
#include <vector>

namespace hm {

/// Has the system hand over fresh memory on another thread, and leaves it free in this thread's heap when it ends. A
/// graphics driver that draws in software keeps its textures there, and touching them for the first time would
/// otherwise be a quarter of the start.
class WarmHeap {
public:
    explicit WarmHeap(std::size_t bytes);

    /// Returns to the system what nobody took.
    static void ReleaseUnused();

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::jthread toucher_;
};

}  // namespace hm
