// quenby-caller: plays the program that starts the wizard with a link line and waits for its
// messages. See --help.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/caller/CallerChannel.h"
#include "platform/text/ShownPath.h"
#include "tools/ToolMain.h"

namespace {

// Builds a link line from the options (or takes --line whole), makes a private socket folder,
// binds a datagram socket named after the window number, starts the program with that line, and
// prints each datagram it receives. Run keeps a fixed order: the folder is checked before the
// socket is bound, and the socket is bound before the child starts, so messages the child sends
// early wait in the socket's queue. After a failed start, and again after the wait loop, Run
// removes the socket file. The wait ends once the child has been reaped and the socket has then
// stayed quiet for 300 ms.
constexpr char kHelp[] =
    "usage: quenby-caller [--window N] [--program PATH]\n"
    "                     [[--message M] [--function F] [--path FILE] | --line TEXT]\n"
    "\n"
    "Plays the calling program of the export wizard. It listens on the Unix datagram socket\n"
    "$XDG_RUNTIME_DIR/quenby/window-N (/tmp/quenby-<uid>/window-N when XDG_RUNTIME_DIR is\n"
    "unset), making the folder with mode 0700 and refusing one that it does not own or that\n"
    "others can write. N is its process id unless --window gives it.\n"
    "\n"
    "It starts the program (--program, by default the quenby of this build) with one\n"
    "argument, the link line N,M,F,\"FILE\" (double quotes in FILE doubled); M defaults to\n"
    "200, F to 2 (post the result) and FILE to quenby-export.xml in the current folder.\n"
    "--line TEXT passes TEXT instead. Each option is taken once; PATH and FILE are not empty.\n"
    "\n"
    "Every line the program sends is printed as it arrives: \"ENABLE 0\", \"POST M 2 R\" (R:\n"
    "0 exported, 1 cancelled, 2 anything else), \"FOREGROUND\", \"ENABLE 1\". Once the program\n"
    "has ended and the socket has been quiet for a moment it prints \"exit STATUS\" and\n"
    "removes its socket. Exit status 0, 1 when it could not bind its socket or start the\n"
    "program, 2 for bad usage (an unknown option, a window outside 1 to 2147483647, the\n"
    "export file's folder unknown because the current folder is gone, an option given twice,\n"
    "--line with --message, --function or --path).\n";

// A window of 0 means --window was not given, and Run then uses the process id; message and
// function start at their default texts, and an empty path means Run makes the default file name.
// hasLine records that --line was given, even with an empty value.
struct Options {
  long window = 0;
  std::string program;
  std::string message = "200";
  std::string function = "2";
  std::string path;
  std::string line;
  bool hasLine = false;
  bool help = false;
};

// What is wrong, its control characters shown visibly, and the help.
int Usage(const std::string& error) {
  std::fprintf(stderr, "quenby-caller: %s\n\n%s", ShownPath(error).c_str(), kHelp);
  // 2 is the exit status the help gives for bad usage.
  return 2;
}

// A window handle the program reads back as the same window: the link line's numbers are
// clamped to 32 bits, and a handle of 0 or less sends nothing.
bool ParseWindow(const std::string& text, long& window) {
  // Only values from 1 to INT32_MAX are accepted, so "0" and "2147483648" both make Parse report
  // the window as bad.
  return ParseWholeNumber(text, 1, INT32_MAX, window);
}

// Doubles each double quote inside the quotes, so a"b becomes "a""b".
std::string Quoted(const std::string& text) {
  std::string result = "\"";
  for (char c : text) result += c == '"' ? std::string("\"\"") : std::string(1, c);
  return result + "\"";
}

// For an executable at /b/tools/quenby-caller this gives /b/app/quenby. When /proc/self/exe cannot
// be read, "quenby-caller" has an empty parent, so the result is the relative path app/quenby.
std::filesystem::path DefaultProgram() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (ec ? std::filesystem::path("quenby-caller") : self).parent_path().parent_path() / "app" /
         "quenby";
}

// Makes the folder when it is missing; true when it is the user's own and private.
bool PrepareFolder(const std::filesystem::path& folder) {
  // EEXIST is not an error, so a folder from an earlier run is reused; mkdir makes only the last
  // folder, so its parent must already exist.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    std::fprintf(stderr, "quenby-caller: cannot make %s: %s\n", ShownPath(folder.string()).c_str(),
                 std::strerror(errno));
    return false;
  }
  // The check runs on an existing folder as well as on a new one, so a folder that someone else
  // made earlier is refused rather than used.
  if (!IsPrivateCallerFolder(folder)) {
    std::fprintf(stderr,
                 "quenby-caller: refusing %s: it is not a folder of this user that only this "
                 "user can write into\n",
                 ShownPath(folder.string()).c_str());
    return false;
  }
  return true;
}

int BindSocket(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path also needs room for the terminating NUL, hence >= rather than >.
  if (path.string().size() >= sizeof(address.sun_path)) {
    std::fprintf(stderr, "quenby-caller: socket path too long: %s\n",
                 ShownPath(path.string()).c_str());
    return -1;
  }
  std::strcpy(address.sun_path, path.c_str());
  // SOCK_CLOEXEC keeps the program started later from inheriting this socket.
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    std::fprintf(stderr, "quenby-caller: cannot make the socket %s: %s\n",
                 ShownPath(path.string()).c_str(), std::strerror(errno));
    return -1;
  }
  unlink(path.c_str());  // a socket left by an earlier caller of the same number
  // bind creates the socket file and fails when a file already exists there, which is why the
  // unlink comes first.
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    std::fprintf(stderr, "quenby-caller: cannot bind %s: %s\n", ShownPath(path.string()).c_str(),
                 std::strerror(errno));
    close(fd);
    return -1;
  }
  return fd;
}

// Starts the program with the one argument; -1 when it could not be started.
pid_t Start(const std::string& program, const std::string& argument) {
  // Prints why the start failed and gives the -1 that Start returns.
  auto cannotStart = [&](int error) {
    std::fprintf(stderr, "quenby-caller: cannot start %s: %s\n", ShownPath(program).c_str(),
                 std::strerror(error));
    return -1;
  };
  int report[2];
  // Both ends close on exec, so a successful execv closes the child's write end and the parent's
  // read returns 0. A failed execv instead writes its errno into the pipe.
  if (pipe2(report, O_CLOEXEC) != 0) return cannotStart(errno);
  const pid_t child = fork();
  if (child < 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    return cannotStart(error);
  }
  if (child == 0) {
    close(report[0]);
    RestoreWriteSignals();
    const char* const args[] = {program.c_str(), argument.c_str(), nullptr};
    execv(program.c_str(), const_cast<char* const*>(args));
    const int error = errno;
    (void)!write(report[1], &error, sizeof(error));
    _exit(127);
  }
  // The parent must close its own write end first; otherwise the read below would never see end of
  // file.
  close(report[1]);
  int error = 0;
  // Blocks until the exec succeeds (0 bytes) or the child reports an errno. In the failure case
  // the child is reaped so that it does not stay a zombie.
  const ssize_t got = read(report[0], &error, sizeof(error));
  close(report[0]);
  if (got > 0) {
    waitpid(child, nullptr, 0);
    return cannotStart(error);
  }
  return child;
}

// Follows the shell convention: a child killed by signal 15 gives 143. Any other status is
// returned as it is.
int StatusOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return status;
}

// The options into `options`; empty when they are good, else what is wrong with them.
std::string Parse(int argc, char** argv, Options& options) {
  // Take returns a message when it rejects an option, and Parse returns that message unchanged;
  // Given later tells which options appeared.
  OptionValues values;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // Help returns at once, so arguments after it, even bad ones, are never looked at.
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      return {};
    }
    // --window maps to null just as an unknown argument does; the next line tells the two apart by
    // name.
    std::string* into = argument == "--window"     ? nullptr
                        : argument == "--program"  ? &options.program
                        : argument == "--message"  ? &options.message
                        : argument == "--function" ? &options.function
                        : argument == "--path"     ? &options.path
                        : argument == "--line"     ? &options.line
                                                   : nullptr;
    if (into == nullptr && argument != "--window") return "unknown argument " + argument;
    // For example, "--path" given last yields "--path takes a value".
    if (i + 1 >= argc) return argument + " takes a value";
    const std::string value = argv[++i];
    // Only the --program and --path values are taken as file names; all the others are text.
    const OptionValue kind =
        argument == "--program" || argument == "--path" ? OptionValue::kFile : OptionValue::kText;
    if (std::string wrong = values.Take(argument, value, kind); !wrong.empty()) return wrong;
    if (into != nullptr) {
      *into = value;
    } else if (!ParseWindow(value, options.window)) {
      return "--window takes a handle from 1 to 2147483647: " + value;
    }
  }
  // The line given whole leaves no place for the parts of the line made here.
  options.hasLine = values.Given("--line");
  for (const char* part : {"--message", "--function", "--path"}) {
    if (options.hasLine && values.Given(part))
      return std::string("--line cannot be used with ") + part;
  }
  return {};
}

int Run(int argc, char** argv) {
  Options options;
  if (const std::string wrong = Parse(argc, argv, options); !wrong.empty()) return Usage(wrong);
  if (options.help) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (options.window == 0) options.window = getpid();
  if (options.program.empty()) options.program = DefaultProgram().string();
  // The default file is made only when the line is built here; with --line, a current folder that
  // has gone is not an error.
  if (options.path.empty() && !options.hasLine) {
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    if (ec) {
      return Usage("the current folder cannot be read (" + ec.message() +
                   "): give the export file with --path");
    }
    options.path = (here / "quenby-export.xml").string();
  }
  // With window 4242, the defaults and current folder /home/x, this gives
  // 4242,200,2,"/home/x/quenby-export.xml".
  const std::string line = options.hasLine
                               ? options.line
                               : std::to_string(options.window) + "," + options.message + "," +
                                     options.function + "," + Quoted(options.path);

  const std::filesystem::path folder = CallerSocketFolder();
  if (!PrepareFolder(folder)) return 1;
  const std::filesystem::path socketPath = CallerSocketPath(options.window);
  const int fd = BindSocket(socketPath);
  if (fd < 0) return 1;

  const pid_t child = Start(options.program, line);
  if (child < 0) {
    // The socket was already bound, so its file is removed before Run gives up.
    unlink(socketPath.c_str());
    return 1;
  }
  using Clock = std::chrono::steady_clock;
  constexpr auto kQuiet = std::chrono::milliseconds(300);
  int status = -1;
  auto lastHeard = Clock::now();
  // Each pass waits up to 50 ms. A ready datagram is printed and the loop continues, so the
  // child's exit is checked only when the socket is idle. Once the exit status is known, the loop
  // ends after kQuiet has passed with no datagram.
  while (true) {
    pollfd waiting{fd, POLLIN, 0};
    if (poll(&waiting, 1, 50) > 0) {
      char buffer[512];
      // A datagram longer than 512 bytes is cut to its first 512. Each one is printed with a
      // newline added, so an empty datagram prints as an empty line.
      const ssize_t got = recv(fd, buffer, sizeof(buffer), 0);
      // A failed recv prints nothing, and the loop keeps waiting.
      if (got >= 0) {
        std::fwrite(buffer, 1, static_cast<size_t>(got), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        lastHeard = Clock::now();
      }
      continue;
    }
    if (status < 0) {
      int raw = 0;
      if (waitpid(child, &raw, WNOHANG) == child) {
        status = StatusOf(raw);
        // Restarting the clock at the exit makes the quiet wait a full 300 ms after the child has
        // ended, however long ago its last message came.
        lastHeard = Clock::now();
      }
    } else if (Clock::now() - lastHeard >= kQuiet) {
      break;
    }
  }
  std::printf("exit %d\n", status);
  std::fflush(stdout);
  close(fd);
  unlink(socketPath.c_str());
  // The tool's status is 0 whatever the child's status was; the child's status appears only in the
  // "exit" line.
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return ToolMain("quenby-caller", [&] { return Run(argc, argv); });
}
