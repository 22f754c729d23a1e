#pragma once

namespace hm {

enum class Ease {
    Linear,
    Step,  // holds the old value and jumps at the end
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    InOutSine,
    OutCirc,
    InBack,
    OutBack,
    InBounce,
    OutBounce,
    OutElastic,
};

// Maps linear progress to eased progress. Exactly 0 at or before the start and exactly 1 at or after the end.
float Eased(Ease ease, float progress);

}  // namespace hm
