#include "platform/scene/Log.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// By the time that an exception is caught its stack is gone, so each throw notes it here.
struct ThrowSite {
    const std::type_info* type = nullptr;
    std::array<void*, 24> frames{};
    int frameCount = 0;
};
thread_local ThrowSite latestThrow;

std::string Demangled(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : symbol;
}

// The file and the offset are what addr2line asks for. Only an exported function has a name.
std::string DescribeCall(void* returnAddress) {
    const char* call = static_cast<char*>(returnAddress) - 1;
    Dl_info place{};
    if (!dladdr(call, &place)) return "?";
    return fmt::format("{}+{:#x}{}", std::filesystem::path(place.dli_fname).filename().string(),
                       call - static_cast<char*>(place.dli_fbase),
                       place.dli_sname ? " " + Demangled(place.dli_sname) : "");
}

// Empty when the latest throw is plainly not the one being handled.
std::string StackOfCurrentException() {
    if (latestThrow.type != abi::__cxa_current_exception_type()) return "";
    std::string stack;
    for (int i = 1; i < latestThrow.frameCount; ++i) stack += "\n  " + DescribeCall(latestThrow.frames[std::size_t(i)]);
    return stack;
}

}  // namespace

// Bears the name of the runtime's own function, so that every throw comes through here, the standard library's too.
[[noreturn]] void NoteAndThrow(void* exception, std::type_info* type, void (*destroy)(void*)) asm("__cxa_throw");

void NoteAndThrow(void* exception, std::type_info* type, void (*destroy)(void*)) {
    static const auto runtimeThrow = reinterpret_cast<decltype(&NoteAndThrow)>(dlsym(RTLD_NEXT, "__cxa_throw"));
    latestThrow.type = type;
    latestThrow.frameCount = backtrace(latestThrow.frames.data(), int(latestThrow.frames.size()));
    runtimeThrow(exception, type, destroy);
    std::abort();
}

void LogCurrentException(const std::type_info& where) {
    LogEntry entry{LogType::Exception, "Unknown exception",
                   "at " + Demangled(where.name()) + StackOfCurrentException()};
    try {
        throw;
    } catch (const std::exception& exception) {
        entry.message = Demangled(typeid(exception).name()) + ": " + exception.what();
    } catch (...) {  // keeps the general message
    }
    Log::Write(entry);
}

void Log::Write(const LogEntry& entry) {
    if (Application::Exists()) {
        Application::Current().device().WriteLog(entry);
    } else {
        std::fprintf(stderr, "%s\n", Format(entry).c_str());  // fmt would throw when the disk is full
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
