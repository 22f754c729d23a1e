#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/scene/Callback.h"

namespace hm {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType type = LogType::Info;
    std::string message;
    std::string stackTrace;  ///< Of an exception: the best location known.
};

namespace Log {

void Write(const LogEntry& entry);

/// Raised for every entry, except those that its own handlers write.
Event<const LogEntry&>& MessageReceived();

/// Reports, once per launch and name, that content asked for by name does not exist: "Missing sprite: Coin".
void Missing(std::string_view kind, std::string_view name);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogType::Info, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogType::Warning, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogType::Error, fmt::format(format, std::forward<Args>(args)...)});
}

/// The entry as one line for a console.
std::string Format(const LogEntry& entry);

}  // namespace Log
}  // namespace hm
