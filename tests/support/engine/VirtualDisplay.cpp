/*
 * Starts an Xvfb process, learns its display number through a pipe and points DISPLAY at it until
 * the object is destroyed. Start returns an object only once the number has arrived; each failure
 * path closes the pipe, stops a process that was started, and leaves DISPLAY untouched. Since each
 * object restores the DISPLAY value it found, nested displays must be destroyed in reverse order
 * of their start.
 */
#include "tests/support/engine/VirtualDisplay.h"

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace engine_test {
namespace {

// Applies to each wait for a byte in ReadDisplayNumber, not to the whole read.
constexpr int kStartTimeoutMs = 15000;

// Reads the display number Xvfb writes once it accepts connections.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    char c = 0;
    pollfd waiting{fd, POLLIN, 0};
    // Ends without a number on a timeout, an error or a closed pipe. Digits not followed by a
    // newline are dropped, since the number may be cut short.
    while (poll(&waiting, 1, kStartTimeoutMs) > 0 && read(fd, &c, 1) == 1) {
        if (c == '\n') return number;
        number += c;
    }
    return {};
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    // Waits for the exit and reaps the process, so no zombie is left behind.
    waitpid(pid, &status, 0);
}

}  // namespace

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start(std::string& error, int width, int height) {
    int pipeFds[2];
    // Close-on-exec keeps both ends out of any child process; the file action below lets just the
    // write end through to Xvfb.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        error = "cannot make a pipe for Xvfb";
        return nullptr;
    }
    const int readFd = pipeFds[0];
    const int writeFd = pipeFds[1];
    const std::string fdText = std::to_string(writeFd);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -noreset: a test opens and closes several windows; a server that resets between them refuses the next one.
    std::vector<std::string> args = {"Xvfb", "-displayfd", fdText, "-screen", "0",
                                     screen, "-nolisten",  "tcp",  "-noreset"};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // These pointers refer into the strings of args, which must stay unchanged until the spawn.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 onto itself clears close-on-exec for the child only.
    posix_spawn_file_actions_adddup2(&actions, writeFd, writeFd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy closed, an Xvfb that exits early closes the last write end, and the
    // read ends at once instead of waiting for the timeout.
    close(writeFd);
    if (spawned != 0) {
        close(readFd);
        error = "cannot start Xvfb (is the xvfb package installed?)";
        return nullptr;
    }
    const std::string number = ReadDisplayNumber(readFd);
    close(readFd);
    if (number.empty()) {
        Stop(pid);
        error = "Xvfb did not come up";
        return nullptr;
    }
    std::unique_ptr<VirtualDisplay> display(new VirtualDisplay());
    display->server_ = pid;
    display->name_ = ":" + number;
    // An unset DISPLAY leaves previousDisplay_ empty, which tells the destructor to unset the
    // variable instead of restoring it.
    if (const char* previous = std::getenv("DISPLAY")) display->previousDisplay_ = previous;
    setenv("DISPLAY", display->name_.c_str(), 1);
    return display;
}

VirtualDisplay::~VirtualDisplay() {
    if (previousDisplay_)
        setenv("DISPLAY", previousDisplay_->c_str(), 1);
    else
        unsetenv("DISPLAY");
    Stop(server_);
}

}  // namespace engine_test
