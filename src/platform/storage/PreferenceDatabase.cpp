/*
 * Keeps preferences in one SQLite table with a write-ahead log. Construction opens the file and
 * checks its integrity; a damaged file is set aside for a new one, and if no writable database can
 * be had, a read-only connection is tried. Reads then prepare a statement per call, and a commit
 * puts its changes into a single transaction. Damage has an exception type of its own, because
 * only damage may move the file away.
 */
#include "platform/storage/PreferenceDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

#include "platform/net/Http.h"
#include "platform/scene/Log.h"

namespace hm {
namespace {

// How long to wait for another program's write to end.
constexpr int kBusyMilliseconds = 2000;

struct DamagedError : std::runtime_error {
    using runtime_error::runtime_error;
};

int Check(int result) {
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedError(sqlite3_errstr(result));
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errstr(result));
    }
    return result;
}

// Owns one prepared statement and finalizes it at the end of its scope. The readers look at column
// 0 of the current row, so Step must have returned true before they are called.
class Statement {
public:
    /// Texts among the arguments must outlive the statement.
    template <class... Arguments>
    Statement(sqlite3* connection, const char* sql, const Arguments&... arguments) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
        // Owned before the binding starts, so that a failed bind still finalizes it.
        handle_.reset(prepared);
        // SQLite counts parameters from 1, and the comma fold runs left to right: a key and a
        // value bind to 1 and 2.
        [[maybe_unused]] int index = 0;
        (Check(Bind(++index, arguments)), ...);
    }

    /// True when there is a row to read.
    bool Step() { return Check(sqlite3_step(handle_.get())) == SQLITE_ROW; }

    std::string Text() const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), 0));
        // The byte count is asked for after the text, since fetching the text may convert the
        // value. It also keeps zero bytes inside the text.
        return text ? std::string(text, std::size_t(sqlite3_column_bytes(handle_.get(), 0))) : std::string();
    }

    PreferenceValue Value() const {
        switch (sqlite3_column_type(handle_.get(), 0)) {
            case SQLITE_INTEGER: return sqlite3_column_int(handle_.get(), 0);
            // SQLite stores a double, which holds every finite float exactly, so narrowing gives
            // back the value that was bound.
            case SQLITE_FLOAT: return float(sqlite3_column_double(handle_.get(), 0));
            case SQLITE_TEXT: return Text();
            default: return {};
        }
    }

private:
    int Bind(int index, std::monostate) { return sqlite3_bind_null(handle_.get(), index); }
    int Bind(int index, int value) { return sqlite3_bind_int(handle_.get(), index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(handle_.get(), index, value); }
    int Bind(int index, std::string_view text) {
        // An empty view may hold a null pointer, which SQLite would bind as NULL, and Commit would
        // then delete the key instead of storing an empty text.
        return sqlite3_bind_text(handle_.get(), index, text.empty() ? "" : text.data(), int(text.size()),
                                 SQLITE_STATIC);
    }

    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> handle_{nullptr, &sqlite3_finalize};
};

void Execute(sqlite3* connection, const char* sql) { Check(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr)); }

// Two programs that make the file at the same moment get "busy" here without SQLite waiting by itself.
void UseWriteAheadLog(sqlite3* connection) {
    constexpr int kPauseMilliseconds = 10;
    int result = SQLITE_BUSY;
    // Makes up to 200 attempts with 10 milliseconds between them. Only "busy" is tried again;
    // other failures go straight to the check.
    for (int waited = 0; result == SQLITE_BUSY && waited < kBusyMilliseconds; waited += kPauseMilliseconds) {
        if (waited > 0) sqlite3_sleep(kPauseMilliseconds);
        result = sqlite3_exec(connection, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    }
    Check(result);
}

std::string SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Takes the first free name: ".damaged", then ".damaged2", ".damaged3" and so on.
    for (int number = 2; std::filesystem::exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    // The log keeps a name that matches the set-aside file, so SQLite can still find it there. The
    // main file goes last, so it stays in place if its log cannot be moved.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (std::filesystem::exists(path + suffix)) std::filesystem::rename(path + suffix, aside + suffix);
    }
    return aside;
}

}  // namespace

void PreferenceDatabase::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }

PreferenceDatabase::PreferenceDatabase(const std::string& path) {
    try {
        OpenOrStartAfresh(path);
    } catch (const std::runtime_error& error) {
        // When reading fails too, the caller gets the error of the first attempt.
        if (!OpenToRead(path)) throw;
        Log::Error("The preferences can only be read ({}); nothing will be saved", error.what());
    }
}

// On a full disk or in a read-only folder. A write-ahead log that a crash left behind must still be read.
bool PreferenceDatabase::OpenToRead(const std::string& path) {
    const bool hasLog = std::filesystem::exists(path + "-wal") && std::filesystem::file_size(path + "-wal") > 0;
    // An immutable file is read without locks or a shared-memory file, but its log is ignored, so
    // a log with content needs the other mode. The path is encoded because a "?" or "#" in it
    // would end the file name.
    const std::string address =
        fmt::format("file:{}?{}", Http::PercentEncode(path), hasLog ? "readonly_shm=1" : "immutable=1");
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(address.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    connection_.reset(connection);
    // Opening alone does not read the file, so a query shows whether the table is really there.
    return opened == SQLITE_OK &&
           sqlite3_exec(connection, "SELECT count(*) FROM preferences", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void PreferenceDatabase::OpenOrStartAfresh(const std::string& path) {
    try {
        Open(path);
    } catch (const DamagedError& error) {
        // Closing must not fold the log into the damaged file or delete it: it may hold the latest progress.
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        connection_.reset();
        // SetAside runs as an argument of this call: without it the damaged file would stay in
        // place and be opened again below.
        Log::Error("The preferences are damaged ({}); kept them as {} and starting afresh", error.what(),
                   SetAside(path));
        Open(path);
    }
}

void PreferenceDatabase::Open(const std::string& path) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(path.c_str(), &connection);
    // Owned before the check, because SQLite can hand out a connection that needs closing even
    // when opening fails.
    connection_.reset(connection);
    Check(opened);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    UseWriteAheadLog(connection);
    // The value column has no type, so SQLite keeps the integer 1 and the float 1.0 apart and
    // Value returns the type that was written.
    Execute(connection,
            "PRAGMA synchronous=FULL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");

    // Yields the single row "ok" for a sound file, and stops at the first problem otherwise.
    Statement check(connection, "PRAGMA quick_check(1)");
    if (!check.Step() || check.Text() != "ok") throw DamagedError("the integrity check failed");
}

PreferenceValue PreferenceDatabase::Read(std::string_view key) {
    Statement select(connection_.get(), "SELECT value FROM preferences WHERE key = ?", key);
    return select.Step() ? select.Value() : PreferenceValue();
}

std::vector<std::string> PreferenceDatabase::Keys() {
    std::vector<std::string> keys;
    for (Statement select(connection_.get(), "SELECT key FROM preferences"); select.Step();) {
        keys.push_back(select.Text());
    }
    return keys;
}

void PreferenceDatabase::Commit(const PreferenceTable& changes) {
    sqlite3* connection = connection_.get();
    // Takes the write lock at once, waiting up to two seconds for another program, rather than at
    // the first change. It stands outside the try because a failure here leaves nothing to roll
    // back.
    Execute(connection, "BEGIN IMMEDIATE");
    try {
        for (const auto& change : changes) {
            const auto put = [&](const auto& value) {
                Statement(connection, "REPLACE INTO preferences VALUES (?, ?)", change.first, value).Step();
            };
            std::visit(put, change.second);
        }
        // Deleted keys arrive as empty values, which the loop stores as NULL and this removes.
        // Changes of a to 3 and b to empty leave a row for a and none for b.
        Execute(connection, "DELETE FROM preferences WHERE value IS NULL; COMMIT");
    } catch (...) {
        // The result is not checked, so that the caller gets the error that caused the rollback.
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace hm
