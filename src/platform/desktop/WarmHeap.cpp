#include "platform/desktop/WarmHeap.h"

#include <malloc.h>

#include <algorithm>

namespace hm {
namespace {

// Larger blocks would be mapped apart from the heap, and go straight back to the system.
constexpr std::size_t kBlockBytes = 120 * 1024;

}  // namespace

WarmHeap::WarmHeap(std::size_t bytes) : blocks_(bytes / kBlockBytes) {
    for (auto& block : blocks_) block = std::make_unique_for_overwrite<char[]>(kBlockBytes);
    toucher_ = std::jthread([this] {
        for (const auto& block : blocks_) std::fill_n(block.get(), kBlockBytes, 0);
    });
}

void WarmHeap::ReleaseUnused() { malloc_trim(0); }

}  // namespace hm
