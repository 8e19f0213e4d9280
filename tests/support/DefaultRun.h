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

enum class ErrorStream { kFile, kClosedPipe, kClosed };

enum class OutputStream {
  kFile,         // the file out names
  kClosed,       // no standard output at all
  kReaderQuits,  // a pipe whose reader reads one byte and goes
};

struct DefaultRunOptions {
  std::string in = "/dev/null";   // the file of standard input; empty: none at all
  std::string out = "/dev/null";  // the file of standard output
  OutputStream outStream = OutputStream::kFile;
  ErrorStream err = ErrorStream::kFile;
  std::filesystem::path errFile;  // standard error's file for kFile
  long limitBlocks = 0;           // a file-size limit in blocks of 512 bytes; 0: none
  long openFiles = 0;             // the limit of open files; 0: as the test has it
};

// In the child: the descriptor on the number, the file it was opened as closed.
inline void MoveTo(int opened, int number) {
  if (opened < 0 || dup2(opened, number) < 0) _exit(126);
  if (opened != number) close(opened);
}

// In the child: a pipe on standard output whose reader, a process of its own, reads one byte
// and goes.
inline void ReaderThatQuits() {
  int ends[2];
  if (pipe(ends) != 0) _exit(126);
  if (fork() == 0) {
    close(ends[1]);
    char byte = 0;
    (void)!read(ends[0], &byte, 1);
    _exit(0);
  }
  close(ends[0]);
  MoveTo(ends[1], STDOUT_FILENO);
}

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
  if (!options.in.empty()) MoveTo(open(options.in.c_str(), O_RDONLY), STDIN_FILENO);
  if (options.outStream == OutputStream::kReaderQuits) {
    ReaderThatQuits();
  } else if (options.outStream == OutputStream::kFile) {
    MoveTo(open(options.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
  }
  if (options.err == ErrorStream::kClosedPipe) {
    int ends[2];
    if (pipe(ends) != 0) _exit(126);
    close(ends[0]);
    MoveTo(ends[1], STDERR_FILENO);
  } else if (options.err == ErrorStream::kFile) {
    MoveTo(open(options.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
  }
  if (options.in.empty()) close(STDIN_FILENO);
  if (options.outStream == OutputStream::kClosed) close(STDOUT_FILENO);
  if (options.err == ErrorStream::kClosed) close(STDERR_FILENO);
  // A program that ends by SIGQUIT leaves no core file in the test's folder.
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  if (options.limitBlocks > 0) {
    const rlim_t bytes = static_cast<rlim_t>(options.limitBlocks) * 512;
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  if (options.openFiles > 0) {
    // Only the standard descriptors count against it.
    close_range(3, ~0U, 0);
    const rlimit limit{static_cast<rlim_t>(options.openFiles),
                       static_cast<rlim_t>(options.openFiles)};
    setrlimit(RLIMIT_NOFILE, &limit);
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
