// Starts a program on an empty virtual display, and prints how many milliseconds pass until it shows a picture.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Screen = std::span<const volatile std::uint32_t>;

constexpr auto kPatience = std::chrono::seconds(20);
// Looking at one word in 1009 keeps a check cheap enough to repeat every millisecond.
constexpr std::size_t kSampleStep = 1009;
constexpr std::uint32_t kBrightBits = 0xe0e0e0;  // the start of a fade from black is not a picture yet

// A file that cannot be opened makes mmap fail too, so either error ends as an empty screen. The
// shared mapping shows what the display server writes later, and stays until the program exits.
Screen MapScreen(const char* path) {
    const int file = open(path, O_RDONLY);
    const auto size = std::size_t(lseek(file, 0, SEEK_END));
    const void* memory = mmap(nullptr, size, PROT_READ, MAP_SHARED, file, 0);
    return memory == MAP_FAILED ? Screen() : Screen(static_cast<const std::uint32_t*>(memory), size / 4);
}

// More than half of the samples must be lit. The mask keeps the top three bits of each colour, so
// 0x1f1f1f is still dark and 0x200000 is lit.
bool ShowsPicture(Screen screen) {
    std::size_t lit = 0;
    for (std::size_t i = 0; i < screen.size(); i += kSampleStep) lit += (screen[i] & kBrightBits) != 0;
    return lit > screen.size() / kSampleStep / 2;
}

// Waits for a picture or for its absence, and gives up with false after kPatience.
bool Await(Screen screen, bool picture) {
    for (const auto end = Clock::now() + kPatience; ShowsPicture(screen) != picture;) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const Screen screen = argc > 2 ? MapScreen(argv[1]) : Screen();
    // The screen must be dark first, or an old picture would stop the clock at once.
    if (screen.empty() || !Await(screen, false)) {
        std::fputs("usage: first-picture SCREEN_FILE PROGRAM [ARGUMENTS]   (the file that Xvfb -fbdir keeps)\n",
                   stderr);
        return EXIT_FAILURE;
    }

    // Taken before the spawn, so that loading the program counts as well.
    const auto start = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[2], nullptr, nullptr, argv + 2, environ) != 0) return EXIT_FAILURE;
    const bool shown = Await(screen, true);
    if (shown) std::printf("%.0f\n", std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    // The program is ended and reaped even when no picture came.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return shown ? EXIT_SUCCESS : EXIT_FAILURE;
}
