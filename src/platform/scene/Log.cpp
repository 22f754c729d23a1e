#include "platform/scene/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "platform/scene/Application.h"
#include "platform/scene/Device.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/PerLaunch.h"

namespace hm {
namespace {

struct LogState {
    Event<const LogEntry&> messageReceived;
    std::set<std::string> missing;
    bool notifying = false;
};
PerLaunch<LogState> state;

std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace

void LogCurrentException(const std::type_info& where) {
    LogEntry entry{LogType::Exception, "Unknown exception", "at " + NameOf(where)};
    try {
        throw;
    } catch (const std::exception& exception) {
        entry.message = NameOf(typeid(exception)) + ": " + exception.what();
    } catch (...) {  // keeps the general message
    }
    Log::Write(entry);
}

void Log::Write(const LogEntry& entry) {
    if (Application::Exists()) {
        Application::Current().device().WriteLog(entry);
    } else {
        fmt::print(stderr, "{}\n", Format(entry));
    }
    if (std::exchange(state->notifying, true)) return;
    state->messageReceived(entry);
    state->notifying = false;
}

Event<const LogEntry&>& Log::MessageReceived() { return state->messageReceived; }

void Log::Missing(std::string_view kind, std::string_view name) {
    const auto [line, isNew] = state->missing.insert(fmt::format("Missing {}: {}", kind, name));
    if (isNew) Write({LogType::Error, *line});
}

std::string Log::Format(const LogEntry& entry) {
    return fmt::format("[{}] {}{}{}", EnumName(entry.type), entry.message, entry.stackTrace.empty() ? "" : " ",
                       entry.stackTrace);
}

}  // namespace hm
