#pragma once

#include <algorithm>
#include <vector>

#include "level/BoardPosition.h"

namespace hm {

/// The generator cells of one kind, numbered from 1 in the order in which they were added.
class GeneratorNumbers {
public:
    int selectedDropListGeneratorNo = 0;  ///< The number whose label is red; 0 is none.

    int Add(BoardPosition cell) {
        cells_.push_back(cell);
        return int(cells_.size());
    }

    /// The later ones move up, and the highlight stays on its cell.
    void Remove(int number) {
        if (number == selectedDropListGeneratorNo) selectedDropListGeneratorNo = 0;
        if (number < selectedDropListGeneratorNo) --selectedDropListGeneratorNo;
        cells_.erase(cells_.begin() + number - 1);
    }

    /// 0 for a cell without one.
    int NumberOf(BoardPosition cell) const {
        const auto found = std::ranges::find(cells_, cell);
        return found == cells_.end() ? 0 : int(found - cells_.begin()) + 1;
    }

    /// Null for a number that no cell has.
    const BoardPosition* CellOf(int number) const {
        return number >= 1 && number <= int(cells_.size()) ? &cells_[std::size_t(number - 1)] : nullptr;
    }

private:
    std::vector<BoardPosition> cells_;
};

}  // namespace hm
