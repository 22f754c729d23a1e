#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace hm {

/// A program that runs beside the test, and ends with this object or with the test's process.
class Process {
public:
    /// `environment` holds "NAME=value" entries that are added to ours.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// The next line of its output; empty when it ends first.
    std::string ReadLine() const;
    /// Whether it ended by itself, with success.
    bool Wait();
    /// Without warning.
    void Kill();

private:
    pid_t id_ = 0;
    int output_ = -1;
};

}  // namespace hm
