#pragma once

#include "level/Vocabulary.h"

// Whether an episode may use a kind of block, chip or goal. Nothing is held back at present.
namespace hm {

struct EnableEpisodeBlockType {
    static constexpr bool IsEnable(IBlockType /*blockType*/, int /*episodeNo*/) { return true; }
};

struct EnableEpisodeChip {
    static constexpr bool IsEnable(ChipType chipType, int episodeNo) {
        return chipType >= ChipType::None && chipType <= ChipType::NumberChocolate && episodeNo >= 0;
    }
};

struct EnableEpisodeCollect {
    static constexpr bool IsEnable(CollectBlockType collectType, int episodeNo) {
        return collectType >= CollectBlockType::Null && collectType < CollectBlockType::Max && episodeNo >= 0;
    }
};

}  // namespace hm
