#include "platform/desktop/WarmHeap.h"

#include <malloc.h>

#include <algorithm>

namespace hm {
namespace {

// Blocks above the threshold are mapped apart from the heap, and go straight back to the system.
constexpr int kBlockBytes = 4 << 20;
constexpr int kUsualThreshold = 1 << 20;

}  // namespace

WarmHeap::WarmHeap(std::size_t bytes) : blocks_(bytes / kBlockBytes) {
    mallopt(M_MMAP_THRESHOLD, 2 * kBlockBytes);
    for (auto& block : blocks_) block = std::make_unique_for_overwrite<char[]>(kBlockBytes);
    mallopt(M_MMAP_THRESHOLD, kUsualThreshold);
    toucher_ = std::jthread([this] {
        for (const auto& block : blocks_) std::fill_n(block.get(), kBlockBytes, 0);
    });
}

void WarmHeap::ReleaseUnused() { malloc_trim(0); }

}  // namespace hm
