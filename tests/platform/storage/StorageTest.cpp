/*
 * Preferences, data files and settings run against the storage that TestApp's device exposes as
 * plain fields, while DesktopStorage works on real files in a temporary folder. In the first kind
 * a test can count commits, fill the disk or relaunch the app, and compare the value in use with
 * the stored one. In the second, another DesktopStorage on the same folder stands for the next
 * launch, so its reads show what reached the disk.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/desktop/DesktopStorage.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/Disk.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace hm {
namespace {

using namespace testing;

// While it lives no file can grow past that size, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // The hard limit stays as it was: a process without privileges could not raise it again,
        // and the destructor has to put the old soft limit back.
        const rlimit limit{bytes, before_.rlim_max};
        // By default SIGXFSZ ends the process. Once it is ignored, the oversized write fails with
        // an error that the storage can turn into an exception.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

TEST(Preferences, ATransactionIsOneWriteAndAnExceptionDropsOnlyItsOwnChanges) {
    TestApp app;
    {
        const Preferences::Transaction outer;
        Preferences::SetInt("Coin", 1);
        {
            // Closing the inner transaction only hands its change to the outer one, so the commit
            // count is still 0 below.
            const Preferences::Transaction inner;
            Preferences::SetInt("Coin", 2);
        }
        try {
            // Its destructor runs while the exception unwinds, before the handler, which therefore
            // already finds "Gift" gone but the outer transaction's "Coin" intact.
            const Preferences::Transaction failing;
            Preferences::SetString("Gift", "hammer");
            throw std::runtime_error("half done");
        } catch (const std::runtime_error&) {
            EXPECT_FALSE(Preferences::HasKey("Gift"));
        }
        EXPECT_EQ(Preferences::GetInt("Coin"), 2);
        EXPECT_EQ(app.device.storage.commits, 0);
    }
    // The single commit belongs to the closing of the outer transaction. Setting the value that is
    // already held must not add a second.
    Preferences::SetInt("Coin", 2);
    EXPECT_EQ(app.device.storage.commits, 1);
    app.Relaunch();
    EXPECT_EQ(Preferences::GetInt("Coin"), 2);
    // "Coin" holds an integer, so reading it as a string gives the fallback instead of a converted
    // "2".
    EXPECT_EQ(Preferences::GetString("Coin", "other type"), "other type");
    Preferences::DeleteAll();
    EXPECT_THAT(app.device.storage.preferences, IsEmpty());
}

TEST(Preferences, AChangeThatFailedIsLoggedAndGoesWithTheNextOne) {
    TestApp app;
    Preferences::SetInt("Level", 7);
    app.device.storage.diskFull = true;
    Preferences::SetInt("Level", 8);
    EXPECT_EQ(app.TakeLog("could not be saved"), 1);
    // The game goes on with the new value 8 although the store still has 7. The unsaved change has
    // to be remembered, because the later commit for "Coin" must carry it along.
    EXPECT_EQ(Preferences::GetInt("Level"), 8);
    EXPECT_EQ(app.device.storage.preferences["Level"], PreferenceValue(7));

    app.device.storage.diskFull = false;
    Preferences::SetInt("Coin", 50);
    app.Relaunch();
    EXPECT_EQ(Preferences::GetInt("Level"), 8);
}

TEST(DataFiles, NoNameReachesOutsideTheFolder) {
    TestApp app;
    // Empty and parent names, an absolute path, both kinds of separator, a leading dot and a
    // control character are each refused before anything is stored.
    for (const char* name : {"", "..", "../x", "/etc/x", "a/b", "a\\b", ".hidden", "a\nb"}) {
        EXPECT_FALSE(DataFiles::Write(name, "x")) << name;
    }
    EXPECT_THAT(app.device.storage.files, IsEmpty());
}

TEST(DesktopStorage, ValuesKeepTheirTypesAcrossLaunches) {
    const TempFolder folder;
    // The values are picked to be confused easily: 2.f must not return as the integer 2, nor "12"
    // as a number. The explicit length 4 keeps the zero byte and both UTF-8 bytes of é, and the
    // quoted key must stay mere data. An empty value deletes its key.
    const PreferenceTable values{{"int", INT_MIN}, {"whole float", 2.f},
                                 {"float", 0.1f},  {"digits", "12"},
                                 {"empty", ""},    {"'; DROP TABLE preferences; --", std::string("a\0é", 4)},
                                 {"gone", {}}};
    DesktopStorage(folder / "new", "").CommitPreferences({{"gone", 1}});
    DesktopStorage(folder / "new", "").CommitPreferences(values);
    DesktopStorage storage(folder / "new", "");
    for (const auto& [key, value] : values) EXPECT_EQ(storage.ReadPreference(key), value) << key;
    // Seven entries were committed, but "gone" was a deletion, so six keys remain.
    EXPECT_EQ(storage.PreferenceKeys().size(), values.size() - 1);
}

TEST(DesktopStorage, AFullDiskLeavesTheLastGoodState) {
    const TempFolder folder;
    DesktopStorage storage(folder.path, "");
    storage.CommitPreferences({{"Coin", 1}});
    storage.WriteFile("map.txt", "old");
    {
        // The limit is 64 KiB and the text 1 MiB, so both writes fail. "Coin" shares its commit
        // with the large value and must therefore stay at 1.
        const FileSizeLimit limit(64 << 10);
        const std::string large(1 << 20, 'x');
        EXPECT_THROW(storage.CommitPreferences({{"Coin", 2}, {"Large", large}}), std::runtime_error);
        EXPECT_THROW(storage.WriteFile("map.txt", large), std::runtime_error);
    }
    EXPECT_EQ(storage.ReadPreference("Coin"), PreferenceValue(1));
    EXPECT_EQ(storage.ReadFile("map.txt"), "old");
    // The same object must work again once there is room; a failed commit may not leave it stuck.
    storage.CommitPreferences({{"Coin", 3}});
    EXPECT_EQ(DesktopStorage(folder.path, "").ReadPreference("Coin"), PreferenceValue(3));
    for (const auto& file : std::filesystem::directory_iterator(folder.path))
        EXPECT_NE(file.path().extension(), ".part");
}

TEST(DesktopStorage, EachDamagedFileIsSetAsideAndTheGameStartsAfresh) {
    TestApp app;
    const TempFolder folder;
    DesktopStorage(folder.path, "").CommitPreferences({{"Coin", 1}});
    // Overwrites 64 bytes from offset 4096 without changing the length, so the start of the file
    // still looks sound.
    const std::string scrambledTable = Disk::Read(folder / "preferences.db").replace(4096, 64, 64, '\xff');

    // The second round finds "preferences.db.damaged" taken by the first, and must pick a new name
    // rather than overwrite it.
    for (const auto& [bytes, aside] :
         {std::pair{scrambledTable, "preferences.db.damaged"}, {std::string(500, 'x'), "preferences.db.damaged2"}}) {
        Disk::Replace(folder / "preferences.db", bytes);
        DesktopStorage storage(folder.path, "");
        EXPECT_THAT(storage.PreferenceKeys(), IsEmpty());
        EXPECT_EQ(Disk::Read(folder / aside), bytes);
        EXPECT_EQ(app.TakeLog("starting afresh"), 1);
        storage.CommitPreferences({{"Coin", 2}});
    }
}

TEST(DesktopStorage, TwoProgramsShareAFolderEvenWhenOneIsKilled) {
    constexpr int kWrites = 50;
    const TempFolder folder;
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // An exception in the child must not unwind into the test runner, which would then go on
        // as a second copy. With noexcept it ends the child at once.
        [&folder]() noexcept {
            DesktopStorage storage(folder.path, "");
            for (int i = 0;; ++i, usleep(500)) storage.CommitPreferences({{"Coin", i}, {"Hammer", i}});
        }();
    }
    // Catching here makes sure that the endless child is still killed below. The wait, up to about
    // five seconds, lets the child commit at least once before that.
    EXPECT_NO_THROW({
        DesktopStorage storage(folder.path, "");
        for (int i = 1; i <= kWrites; ++i) storage.CommitPreferences({{"Level", i}});
        for (int wait = 0; wait < 5000 && storage.ReadPreference("Coin") == PreferenceValue(); ++wait) usleep(1000);
    });
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);

    DesktopStorage storage(folder.path, "");
    EXPECT_EQ(storage.ReadPreference("Level"), PreferenceValue(kWrites));
    EXPECT_NE(storage.ReadPreference("Coin"), PreferenceValue());
    // The child writes both keys in one commit, so a kill at any moment must leave them equal.
    EXPECT_EQ(storage.ReadPreference("Coin"), storage.ReadPreference("Hammer"));
}

TEST(Settings, AFileOverridesSingleEntriesAndABadOneIsRefusedInOneLine) {
    const TempFolder folder;
    Disk::Replace(folder / "good.json", R"({"postURL": "https://crash.example/"})");
    TestApp app;
    app.device.storage.settings = DesktopStorage(folder.path, folder / "good.json").SettingOverrides();
    EXPECT_EQ(Settings::Get("postURL"), "https://crash.example/");
    EXPECT_EQ(Settings::Get("BundleName"), "com.ferncastle.harrowmere");

    Disk::Replace(folder / "cut.json", R"({"parseAPIKey": "secret)");
    Disk::Replace(folder / "list.json", R"({"parseAPIKey": ["secret"]})");
    for (const char* name : {"cut.json", "list.json", "absent.json"}) {
        // The message has to name the file but must not repeat its contents, which may hold keys.
        EXPECT_THAT([&] { DesktopStorage(folder.path, folder / name); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(name), Not(HasSubstr("secret")))));
    }
    // "good.json" is a file, so no folder can be made beneath it.
    EXPECT_THAT([&] { DesktopStorage(folder / "good.json/data", ""); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot make the data folder")));
}

}  // namespace
}  // namespace hm
