#pragma once
// A virtual X server of a test's own (Xvfb on the first free display, which it names itself),
// ended when the test wants.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

class XServer {
 public:
  // False when Xvfb could not start. The server picks its own free display, so servers started
  // side by side never race for one.
  bool Start(const char* screen = "1024x768x24") {
    int display[2];
    if (pipe(display) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      close(display[0]);
      const std::string fd = std::to_string(display[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
             screen, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(display[1]);
    // The server writes the number and its line end in two writes, and dies when the second
    // finds the pipe closed: read up to the line end.
    std::string number;
    char c = 0;
    while (read(display[0], &c, 1) == 1 && c != '\n') number += c;
    close(display[0]);
    if (c == '\n' && !number.empty()) name_ = ":" + number;
    return !name_.empty();
  }
  ~XServer() { End(); }
  const std::string& Name() const { return name_; }
  void End() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string name_;
};
