#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace hm {

// Prints the line of each task from 0 to `count` - 1, in that order, sharing the work among `jobs` processes: a
// process can run only one application at a time. A task clears `ok` when it fails. False when one did, or crashed.
bool RunTasks(std::int64_t count, int jobs, const std::function<std::string(std::int64_t index, bool& ok)>& task);

}  // namespace hm
