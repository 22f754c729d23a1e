#pragma once

#include <string>
#include <vector>

#include "frame/Utils.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/Resources.h"

namespace hm::tarnwick::Util {

/// Uniform in [min, max).
inline int RandomRange(int min, int max) { return Random::Range(min, max); }
inline float RandomRange(float min, float max) { return Random::Range(min, max); }

using Utils::Shuffle;

/// A copy that is cut, or padded with default values, to the new size.
template <class T>
std::vector<std::vector<T>> ResizeArray(std::vector<std::vector<T>> array, std::size_t rows, std::size_t cols) {
    array.resize(rows);
    for (std::vector<T>& row : array) row.resize(cols);
    return array;
}

inline std::string GetFilePath(const std::string& name) { return DataFiles::Folder() + '/' + name; }
inline std::string GetFileStreamingAssetsPath(const std::string& name) { return Resources::Path(name); }

}  // namespace hm::tarnwick::Util
