/*
 * Shares numbered tasks among forked processes and prints their lines in the order of the numbers.
 * Each worker writes to a pipe of its own, and the parent takes one line from each pipe in turn.
 */
#include "autoplay/Workers.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>
#include <vector>

namespace hm {
namespace {

using Task = std::function<std::string(std::int64_t, bool&)>;

struct Worker {
    pid_t process;
    std::FILE* lines;
};

// With three jobs, worker 1 runs tasks 1, 4, 7 and so on.
bool RunShare(std::int64_t first, std::int64_t count, int stride, const Task& task, std::FILE* out) {
    bool ok = true;
    for (std::int64_t index = first; index < count; index += stride) {
        fmt::print(out, "{}\n", task(index, ok));
        std::fflush(out);
    }
    return ok;
}

Worker StartWorker(int number, std::int64_t count, int jobs, const Task& task) {
    int ends[2];
    const pid_t process = pipe(ends) == 0 ? fork() : -1;
    if (process < 0) throw std::system_error(errno, std::generic_category(), "cannot start a worker");
    if (process == 0) {
        close(ends[0]);
        // _exit keeps the child from flushing output buffers that it inherited from the parent.
        _exit(RunShare(number, count, jobs, task, fdopen(ends[1], "w")) ? 0 : 1);
    }
    // Left open here, the write end would keep a read from ever ending after the worker died.
    close(ends[1]);
    return {process, fdopen(ends[0], "r")};
}

void CopyLine(std::FILE* from) {
    for (int c = 0; c != '\n' && (c = std::fgetc(from)) != EOF;) std::putchar(c);
    std::fflush(stdout);
}

bool Succeeded(const Worker& worker) {
    int status = 0;
    std::fclose(worker.lines);
    waitpid(worker.process, &status, 0);
    if (WIFSIGNALED(status)) fmt::print(stderr, "autoplay: a worker died of signal {}\n", WTERMSIG(status));
    return status == 0;
}

}  // namespace

bool RunTasks(std::int64_t count, int jobs, const Task& task) {
    if (jobs == 1) return RunShare(0, count, 1, task, stdout);
    std::vector<Worker> workers;
    for (int number = 0; number < jobs; ++number) workers.push_back(StartWorker(number, count, jobs, task));
    // Follows the same split as RunShare, so a task must return text without a line break, or
    // later lines would fall out of step.
    for (std::int64_t index = 0; index < count; ++index) CopyLine(workers[std::size_t(index % jobs)].lines);

    bool ok = true;
    for (const Worker& worker : workers) ok &= Succeeded(worker);
    return ok;
}

}  // namespace hm
