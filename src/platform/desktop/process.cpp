/*
 * Finds a program, starts it and collects its exit. `StartProgram` does no search of its own, so
 * it needs a path such as `FindProgram` returns. A started process then needs either `WaitProgram`
 * or `LetProgramRun`, not both, since a child can be reaped only once.
 */
#include "platform/desktop/process.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {
bool IsExecutable(const std::string& path) {
  struct stat info{};
  // The regular-file test is needed because a folder that may be searched passes X_OK too.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}
}  // namespace

std::optional<std::string> FindProgram(std::string_view name) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string_view::npos) {
    std::string path(name);
    return IsExecutable(path) ? std::optional(path) : std::nullopt;
  }
  const char* pathVariable = std::getenv("PATH");
  std::istringstream folders(pathVariable ? pathVariable : "/usr/local/bin:/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (folder.empty()) continue;  // an empty entry would mean the working folder: never trusted
    std::string candidate = folder + "/" + std::string(name);
    if (IsExecutable(candidate)) return candidate;
  }
  return std::nullopt;
}

Result<int> StartProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) return Result<int>::Fail("no program to start");
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // These pointers lead into the strings of `argv`, which outlive the spawn call; the array must
  // end with a null pointer.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return Result<int>::Fail(argv[0] + ": cannot start: " + std::strerror(error));
  return static_cast<int>(pid);
}

int WaitProgram(int pid) {
  int status = 0;
  for (;;) {
    // An exit with status 3 gives 3; death by a signal gives -1, as a failed wait does.
    if (::waitpid(pid, &status, 0) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A signal handler can interrupt the wait while the child is still unreaped, so that case
    // waits again.
    if (errno != EINTR) return -1;
  }
}

void LetProgramRun(int pid) {
  std::thread([pid] { WaitProgram(pid); }).detach();  // reaps it, so it leaves no zombie
}

}  // namespace platform
