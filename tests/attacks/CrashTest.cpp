/*
 * Kills the running game at random moments and checks that a later launch has lost nothing it had
 * promised. A forked child plays rounds of buying, downloading and winning on a real data folder,
 * while the parent waits, kills it and launches the game itself on the same folder. Both share a
 * Witness in memory that outlives the child: the store's books and the progress known to be saved.
 * The first kill comes after a full round on a sound disk, since it measures how long a round
 * takes and later moments are drawn from that.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>

#include "attacks/Attack.h"
#include "autoplay/LevelDriver.h"
#include "economy/profile/PlayerDataManager.h"
#include "economy/store/IAPManager.h"
#include "frame/SceneControlManager.h"
#include "frame/tables/GameDataLoadManager.h"
#include "frame/tables/LocalDataManager.h"
#include "frame/tables/ServerDataTable.h"
#include "level/MapData.h"
#include "level/PacketGameLevelData.h"
#include "platform/desktop/DesktopStorage.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/scene/Application.h"
#include "platform/scene/Random.h"
#include "platform/storage/Disk.h"
#include "platform/storage/Preferences.h"
#include "play/GameMain.h"
#include "support/TempFolder.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTables = "https://tables.test/";
// The size of the confirmed array, and so the limit on the payments of one test.
constexpr int kMostPayments = 1 << 16;

// What the world outside the killed process knows: the store's books, and what the player saw being saved.
struct Witness {
    // payments is also the number of the next payment. level and coins are raised after a
    // successful save, so they are lower bounds for what a launch must find.
    std::atomic<int> payments, level, coins, rounds;
    std::array<std::atomic<bool>, kMostPayments> confirmed;
};

// Takes the money as soon as it is asked.
class EagerStore final : public LocalStoreService {
public:
    explicit EagerStore(Witness& books) : books_(books) {}

private:
    // A payment follows from its number alone, so another process can rebuild it and compare it
    // after the buyer has been killed.
    static Purchase Payment(int number) { return {"hm_shop_pack_1", std::to_string(number)}; }

    void OpenCheckout(const StoreProduct&) override { Pay(Payment(books_.payments)); }

    // What has been paid but not confirmed, as a store would report it again to a game that died
    // in between.
    std::vector<Purchase> ReadLedger() const override {
        std::vector<Purchase> open;
        for (int i = 0; i < books_.payments; ++i) {
            if (!books_.confirmed[std::size_t(i)]) open.push_back(Payment(i));
        }
        return open;
    }

    bool WriteLedger(const std::vector<Purchase>& open) override {
        // A list that holds the next payment means the money is taken, so it is counted first.
        // Then whatever is missing from the list becomes confirmed: with two payments so far and a
        // list of 1 and 2, the count becomes 3, 0 is confirmed, and 1 and 2 stay open. A kill
        // between the steps leaves the new payment counted and open.
        if (std::ranges::count(open, Payment(books_.payments))) ++books_.payments;
        for (int i = 0; i < books_.payments; ++i)
            books_.confirmed[std::size_t(i)] = !std::ranges::count(open, Payment(i));
        // The store's books are not on the player's disk, so they can be written even when that is
        // full.
        return true;
    }

    Witness& books_;
};

// The headless device, but with a real data folder.
struct DeviceOnDisk final : HeadlessDevice {
    DeviceOnDisk(const TempFolder& folder, Witness& witness)
        : disk(folder / "data", folder / "settings.json"), till(witness) {}
    Storage& Store() override { return disk; }
    StoreService& Purchases() override { return till; }

    DesktopStorage disk;
    EagerStore till;
};

// Levels whose moves tell which version of the table they came in.
std::string LevelTable(int version) {
    PacketGameLevelData record{MapData()};
    // The number of moves doubles as the version, so that a launch can tell which table it has
    // loaded.
    record.move_count = version;
    return WriteLevelList({record});
}

void DownloadNewerLevels(DeviceOnDisk& device) {
    // One above the version on the device, so that each round has a table to fetch. The download
    // is started and not awaited; it goes on while the level is played, and a kill can land in it.
    const int version = LocalDataManager::GetTableVersion()->map + 1;
    device.network.Answer(kTables + std::string("table_version/.json"),
                          fmt::format(R"({{"map":{},"option":0}})", version));
    device.network.Answer(kTables + std::string("map/.json"), LevelTable(version));
    GameDataLoadManager::Instance().StartLoadData();
}

void WinALevel(LevelDriver& driver) {
    driver.Enter(PlayerDataManager::Instance().CurrentLevelNo, [](MapData& level) { level.moveCount = 1; });
    driver.AwaitFirstTurn();
    // Empties the targets and declares the win, so a round does not depend on the board.
    GameMain::main->countOfEachTargetCount = {};
    GameMain::main->ResultGameWin();
    driver.RunUntil([] { return PopupManager::Instance().IsOpenPopupNow(); }, "the reward");
    SceneControlManager::Instance().LoadScene(SceneType::Lobby);
    driver.RunUntil([] { return !SceneControlManager::Instance().IsLoadingScene; }, "the lobby");
}

void PlayForEver(const TempFolder& folder, Witness& witness) {
    DeviceOnDisk device(folder, witness);
    const Application application(device);
    LevelDriver driver(device);
    driver.Boot();
    // The count goes up after a failed save too, because the parent waits for it on a full or
    // read-only disk as well.
    for (;; ++witness.rounds) {
        driver.Step(3);
        IAPManager::Instance().BuyProduct(StoreProductType::CoinPackage_1, {}, {});
        DownloadNewerLevels(device);
        WinALevel(driver);
        // Progress is witnessed after the save. The other way round, a kill in between would
        // demand a level that had not reached the disk.
        if (!Preferences::Save()) continue;
        witness.level = PlayerDataManager::Instance().CurrentLevelNo;
        witness.coins = PlayerDataManager::Instance().Coin;
    }
}

enum class DiskState { Sound, Full, ReadOnly };

// Writes fail from some byte of a file on, as they do on a disk that fills up.
void FillDisk(int room) {
    // Going over the file size limit raises this signal, which would end the game. Ignored, it
    // lets the write fail with an error that the game has to handle.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{rlim_t(room), rlim_t(room)};
    setrlimit(RLIMIT_FSIZE, &limit);
}

void SetWritable(const fs::path& folder, bool writable) {
    const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
    // Visits what lies in the folder, at any depth, but not the folder itself, which keeps its
    // mode.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry, fs::perms::owner_write, change);
}

// Or root would write all the same.
void GiveUpPrivileges() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Root passes the permission checks by its capabilities, so all of them are cleared. This
    // version of the header takes two structures, one for each half of the 64 bits.
    __user_cap_data_struct none[2]{};
    syscall(SYS_capset, &header, none);
}

class CrashAttack : public testing::TestWithParam<int> {
protected:
    ~CrashAttack() override { munmap(&witness_, sizeof witness_); }

    void Attack(DiskState disk, int kills) {
        Disk::Replace(folder_ / "settings.json", fmt::format(R"({{"FirebaseDatabaseURL":"{}"}})", kTables));
        ExpectAnUnharmedLaunch();
        // Gives roundTicks_ its first value, without which no random moment could be drawn, and
        // leaves a saved game to damage.
        PlayAndKill(DiskState::Sound, true);
        for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
            PlayAndKill(disk, random_.Below(2));
            if (random_.Below(3) > 0) ExpectAnUnharmedLaunch();  // or the next kill lands on a recovery
        }
        ExpectAnUnharmedLaunch();
        // Guards against a run that passes because nothing was ever bought or won.
        EXPECT_GT(witness_.payments, 0);
        EXPECT_GT(witness_.level, 1);
    }

private:
    pid_t StartPlayer(DiskState disk) {
        // Drawn before the fork: numbers drawn in the child would not advance the parent's stream,
        // and every child would get the same room.
        const int room = random_.Below(200'000);
        const pid_t child = fork();
        if (child != 0) return child;
        if (disk == DiskState::Full) FillDisk(room);
        if (disk == DiskState::ReadOnly) GiveUpPrivileges();
        try {
            PlayForEver(folder_, witness_);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        // Leaves without the destructors and the other tests of the copied runner, which would
        // otherwise remove the folder the parent still uses. The exit code shows the parent that
        // the game was not killed.
        _exit(EXIT_FAILURE);
    }

    // The moment is drawn from the length of a round, however fast this machine is: from the launch, or after a round.
    void PlayAndKill(DiskState disk, bool afterARound) {
        constexpr int kTickMicroseconds = 100;
        SetWritable(folder_.path, disk != DiskState::ReadOnly);
        const int rounds = witness_.rounds;
        const pid_t child = StartPlayer(disk);
        int status = 0;
        // Sleeps one tick, then asks without blocking. waitpid gives 0 while the child lives; once
        // it has ended, its status is filled in and no longer 0, which the conditions below rely
        // on.
        const auto isRunning = [&] { return usleep(kTickMicroseconds), waitpid(child, &status, WNOHANG) == 0; };
        if (afterARound) {
            for (roundTicks_ = 0; witness_.rounds == rounds && isRunning();) ++roundTicks_;
        }
        // Counts down a random part of a round. With afterARound the kill falls into the following
        // round, otherwise into the launch or the first round.
        for (int ticks = random_.Below(roundTicks_); ticks > 0 && status == 0 && isRunning();) --ticks;
        // Kills a child that has not been reaped yet, then waits for its end, so that two games do
        // not share the folder.
        if (status == 0 && kill(child, SIGKILL) == 0) waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
        SetWritable(folder_.path, true);
    }

    // Boots on what the kill has left, and steps on so that open payments can be delivered before
    // anything is compared.
    void ExpectAnUnharmedLaunch() {
        DeviceOnDisk device(folder_, witness_);
        const Application application(device);
        LevelDriver driver(device);
        driver.Boot();
        driver.Step(10);

        const PlayerDataManager& player = PlayerDataManager::Instance();
        const RewardItemData booster = ShopGoods::Of(StoreProductType::CoinPackage_1).listRewardItemDatas.back();
        const int stock = player.BoosterCount[ServerDataTable::GetBoosterTypeFromServerItemIndex(booster.item_index)];
        EXPECT_EQ(player.PayCount, witness_.payments);
        // One booster from the start and one pack for each payment. Equality is the point: less
        // means a payment was lost, more that it was delivered twice.
        EXPECT_EQ(stock, 1 + booster.value * witness_.payments);
        // At least, not exactly: the kill may fall between the save and the witness.
        EXPECT_GE(player.CurrentLevelNo, witness_.level);
        EXPECT_GE(player.Coin, witness_.coins);
        // Before a first download there is no version to compare. After it, a version above the
        // loaded table would make the game take the newer table for present and not fetch it
        // again.
        if (device.disk.HasFile("ver.txt")) {
            EXPECT_GE(MapData(1).moveCount, LocalDataManager::GetTableVersion()->map)
                << "the version is ahead of its table";
        }
    }

    TempFolder folder_;
    RandomStream random_{std::uint64_t(GetParam())};
    int roundTicks_ = 0;
    // Shared anonymous memory, so that what the child writes reaches the parent and stays after
    // the kill. A plain member would be copied by the fork.
    Witness& witness_ =
        *new (mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Witness{};
};

// The sizes are split over the shards: 80 kills are 10 for each of the 8 seeds, and the long
// form's 500 are rounded up to 63.
TEST_P(CrashAttack, OnASoundDisk) { Attack(DiskState::Sound, AttackSize(80, 500)); }
TEST_P(CrashAttack, OnAFullDisk) { Attack(DiskState::Full, AttackSize(40, 500)); }
TEST_P(CrashAttack, OnAReadOnlyFolder) { Attack(DiskState::ReadOnly, AttackSize(24, 500)); }

INSTANTIATE_TEST_SUITE_P(Seeds, CrashAttack, testing::Range(0, kAttackShards));

}  // namespace
}  // namespace hm
