#pragma once

#include <memory>

#include "platform/storage/Storage.h"

struct sqlite3;

namespace hm {

/// Preferences in an SQLite file that several programs may have open. A failure throws `std::runtime_error`.
class PreferenceDatabase {
public:
    /// A damaged file is renamed to "PATH.damaged" (with a number when that is taken), and a new one is begun.
    /// One that cannot be written is opened for reading, and every commit then fails.
    explicit PreferenceDatabase(const std::string& path);

    PreferenceValue Read(std::string_view key);
    std::vector<std::string> Keys();
    /// All of the changes are durable when it returns, and none when it throws.
    void Commit(const PreferenceTable& changes);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    void OpenOrStartAfresh(const std::string& path);
    void Open(const std::string& path);
    bool OpenToRead(const std::string& path);

    std::unique_ptr<sqlite3, Close> connection_;
};

}  // namespace hm
