#pragma once
// A shell command run as a user's shell runs a program: every signal at its default action
// and none blocked (whatever the test program does with them), with its standard output,
// standard error and file-size limit as a case asks.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "support/FileBytes.h"

enum class ErrorStream { kFile, kClosedPipe };

struct DefaultRunOptions {
  std::string out = "/dev/null";  // the file of standard output
  ErrorStream err = ErrorStream::kFile;
  std::filesystem::path errFile;  // standard error's file for kFile
  long limitBlocks = 0;           // a file-size limit in blocks of 512 bytes; 0: none
};

struct DefaultRunResult {
  int status = -1;  // the exit status, or -1
  int signal = 0;   // the signal that ended the run, or 0
  std::string err;  // standard error, for kFile
};

// Starts the command; answers its process id (for a test that signals it), -1 on failure.
inline pid_t StartWithDefaults(const std::string& command, const DefaultRunOptions& options) {
  const pid_t child = fork();
  if (child != 0) return child;
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &byDefault, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  const int out = open(options.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || dup2(out, STDOUT_FILENO) < 0) _exit(126);
  if (options.err == ErrorStream::kClosedPipe) {
    int ends[2];
    if (pipe(ends) != 0) _exit(126);
    close(ends[0]);
    dup2(ends[1], STDERR_FILENO);
  } else {
    const int err = open(options.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err < 0 || dup2(err, STDERR_FILENO) < 0) _exit(126);
  }
  // A program that ends by SIGQUIT leaves no core file in the test's folder.
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  if (options.limitBlocks > 0) {
    const rlim_t bytes = static_cast<rlim_t>(options.limitBlocks) * 512;
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

inline DefaultRunResult WaitForDefaultRun(pid_t child, const DefaultRunOptions& options) {
  DefaultRunResult result;
  int raw = 0;
  if (child < 0 || waitpid(child, &raw, 0) != child) return result;
  if (WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) result.signal = WTERMSIG(raw);
  if (options.err == ErrorStream::kFile) result.err = FileBytes(options.errFile);
  return result;
}

inline DefaultRunResult RunWithDefaults(const std::string& command,
                                        const DefaultRunOptions& options) {
  return WaitForDefaultRun(StartWithDefaults(command, options), options);
}
