/*
 * Starts a program with its standard output on a pipe, reads that line by line, and reaps the
 * program once it ends or is killed.
 */
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <system_error>
#include <utility>

#include "support/Process.h"

namespace hm {
namespace {

std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    return pointers;
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    std::vector<char*> arguments = Pointers(command), variables = Pointers(environment);
    // Inherited entries come second, because getenv takes the first match and the given ones
    // should win.
    for (char** inherited = environ; *inherited; ++inherited) variables.push_back(*inherited);
    arguments.push_back(nullptr);
    variables.push_back(nullptr);

    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::system_error(errno, std::generic_category());
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(pipeEnds[1], STDOUT_FILENO);
        execvpe(arguments[0], arguments.data(), variables.data());
        _exit(127);
    }
    // While this end stayed open here, `ReadLine` could not see the end of the output.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
}

Process::~Process() {
    if (id_ > 0) kill(id_, SIGTERM);
    Wait();
    close(output_);
}

std::string Process::ReadLine() const {
    std::string line;
    // One byte at a time, so that nothing beyond the line break is lost to the next call.
    for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

bool Process::Wait() {
    int status = -1;
    // Clearing the id keeps a reaped process from being signalled or waited for again; a second
    // call therefore returns false.
    if (id_ > 0) waitpid(std::exchange(id_, 0), &status, 0);
    return status == 0;
}

void Process::Kill() {
    if (id_ > 0) kill(id_, SIGKILL);
    Wait();
}

}  // namespace hm
