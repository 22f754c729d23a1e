/*
 * Gives access by name to files in the device's store, and turns failed operations into log
 * entries and plain results. Reading, writing and removing run the store's operation inside one
 * wrapper, which checks the name and catches runtime errors.
 */
#include "platform/storage/DataFiles.h"

#include <algorithm>

#include "platform/scene/Application.h"
#include "platform/scene/Device.h"
#include "platform/scene/Log.h"
#include "platform/storage/Storage.h"

namespace hm::DataFiles {
namespace {

constexpr std::size_t kLongestName = 200;

Storage& Store() { return Application::Current().device().Store(); }

template <class Operation>
bool Attempt(std::string_view verb, const std::string& name, Operation operation) {
    try {
        // Thrown inside the try, so that a bad name is logged and reported just like a failed
        // operation.
        if (!IsPlainName(name)) throw std::runtime_error("not a plain file name");
        operation();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("The file {} could not be {}: {}", name, verb, error.what());
        return false;
    }
}

}  // namespace

bool IsPlainName(std::string_view name) {
    // The unsigned type keeps the bytes of UTF-8 letters from counting as negative, and so as
    // control characters.
    const auto isUnsafe = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    // Refusing a leading dot also rules out "." and "..".
    return !name.empty() && name.size() <= kLongestName && name.front() != '.' && std::ranges::none_of(name, isUnsafe);
}

bool Exists(const std::string& name) { return IsPlainName(name) && Store().HasFile(name); }

std::optional<std::string> Read(const std::string& name) {
    std::optional<std::string> bytes;
    // An absent file is not logged as an error.
    if (Exists(name)) Attempt("read", name, [&] { bytes = Store().ReadFile(name); });
    return bytes;
}

bool Write(const std::string& name, std::string_view bytes) {
    return Attempt("written", name, [&] { Store().WriteFile(name, bytes); });
}

void Remove(const std::string& name) {
    if (Exists(name)) Attempt("removed", name, [&] { Store().RemoveFile(name); });
}

std::string Folder() { return Store().DataFolder(); }

}  // namespace hm::DataFiles
