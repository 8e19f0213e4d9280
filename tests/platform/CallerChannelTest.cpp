/*
 * Tests SocketCallerChannel, which sends each call as one text line in a datagram to a socket
 * named by a window handle, inside a folder under XDG_RUNTIME_DIR. The Listener fixture points
 * that variable at a fresh folder, makes the socket folder with mode 0700 and binds handle 42, so
 * each test reads back exactly what was sent.
 */
#include "platform/caller/CallerChannel.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "support/TestHome.h"

namespace {

// A listening socket of one window handle in a fresh runtime folder.
struct Listener : ::testing::Test {
  Listener() {
    const std::filesystem::path run = FreshTestHome() / "run";
    std::filesystem::create_directories(run);
    // The variable must be set before CallerSocketFolder and Bind run, since both take their paths
    // from it.
    setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
    mkdir(CallerSocketFolder().c_str(), 0700);
    fd = Bind(42);
    bound = fd >= 0;
  }
  ~Listener() override {
    close(fd);
    unsetenv("XDG_RUNTIME_DIR");
  }
  static int Bind(int64_t handle) {
    // Nonblocking, so Received's recv loop ends once the queue is empty instead of waiting.
    const int socketFd = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, CallerSocketPath(handle).c_str());
    if (bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
      return socketFd;
    }
    close(socketFd);
    return -1;
  }
  static std::vector<std::string> Received(int from) {
    std::vector<std::string> lines;
    char buffer[256];
    ssize_t got;
    while ((got = recv(from, buffer, sizeof(buffer), 0)) >= 0) lines.emplace_back(buffer, got);
    return lines;
  }
  std::vector<std::string> Received() const { return Received(fd); }
  int fd = -1;
  bool bound = false;
};

TEST_F(Listener, SendsEachEffectAsOneLine) {
  ASSERT_TRUE(bound);
  SocketCallerChannel channel(42);
  channel.Disable();
  channel.PostResult(-5, 2, 1);
  channel.BringToForeground();
  channel.Enable();
  EXPECT_EQ(Received(),
            (std::vector<std::string>{"ENABLE 0", "POST -5 2 1", "FOREGROUND", "ENABLE 1"}));
}

TEST_F(Listener, SendsNothingIntoAFolderOthersCanWrite) {
  ASSERT_TRUE(bound);
  // Opening the folder to everyone makes the channel send nothing, even to the bound listener.
  chmod(CallerSocketFolder().c_str(), 0777);
  EXPECT_FALSE(IsPrivateCallerFolder(CallerSocketFolder()));
  SocketCallerChannel(42).Enable();
  EXPECT_TRUE(Received().empty());
}

TEST(CallerSocketFolder, FallsBackToAFolderOfTheUser) {
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(CallerSocketFolder(), "/tmp/quenby-" + std::to_string(getuid()));
  setenv("XDG_RUNTIME_DIR", "/run/user/7", 1);
  EXPECT_EQ(CallerSocketPath(12), "/run/user/7/quenby/window-12");
  unsetenv("XDG_RUNTIME_DIR");
}

TEST_F(Listener, HandleOfZeroOrLessSendsNothingAndNoListenerCostsNothing) {
  const int zero = Bind(0);
  const int negative = Bind(-3);
  ASSERT_GE(zero, 0);
  ASSERT_GE(negative, 0);
  // Handles 0 and -3 have bound listeners, so anything sent to them would be received; handle
  // 123456789 has none, and sending to it must not fail the test.
  SocketCallerChannel(0).Enable();
  SocketCallerChannel(-3).PostResult(200, 2, 1);
  SocketCallerChannel(123456789).Enable();  // no listener: dropped
  EXPECT_TRUE(Received(zero).empty());
  EXPECT_TRUE(Received(negative).empty());
  close(zero);
  close(negative);
}

}  // namespace
