/*
 * Works out edges, steps and coordinates for a board that scrolls in one of four directions. The
 * direction is read from the object itself, but the current line and the dig size come from
 * MapData::main.
 */
#include "level/MapData.h"

namespace hm {
namespace {

enum ScrollDirection { kUp = 1, kDown, kRight, kLeft };

}  // namespace

bool MapData::DigCheckLastLine(int x, int y) const {
    switch (diggingScrollDirection) {
        case kUp: return y == 0;
        case kDown: return y == MaxHeight - 1;
        case kRight: return x == 0;
        case kLeft: return x == MaxWidth - 1;
        default: return false;
    }
}

BoardPosition MapData::GetDiggingDirectionXYDelta() const {
    switch (diggingScrollDirection) {
        case kUp: return {0, 1};
        case kDown: return {0, -1};
        case kRight: return {1, 0};
        case kLeft: return {-1, 0};
        default: return {};
    }
}

BoardPosition MapData::TransformXYConsiderCurrentLineDataIndex(int x, int y) const {
    const int line = main->currentLineDataIndex;
    switch (diggingScrollDirection) {
        case kUp: return {x, main->heightDig - line};
        case kDown: return {x, line - 1};
        case kRight: return {main->widthDig - line, y};
        case kLeft: return {line - 1, y};
        default: return {x, y};
    }
}

BoardPosition MapData::TransformXYToBoardDataXY(int digX, int digY) const {
    const BoardPosition step = GetDiggingDirectionXYDelta();
    // Wraps the scrolling axis alone: when scrolling up, digY = MaxHeight + 2 becomes row 2 and
    // digX stays.
    return {step.x != 0 ? digX % MaxWidth : digX, step.y != 0 ? digY % MaxHeight : digY};
}

}  // namespace hm
