/*
 * Fills each of descriptors 0 to 2 that is closed at start with /dev/null, and records which ones
 * were closed for StartedClosed. Messages are kept off a standard error that was itself closed.
 */
#include "platform/sys/StandardDescriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

bool g_startedClosed[3] = {false, false, false};

void Say(const char* text) {
  if (!g_startedClosed[STDERR_FILENO]) (void)!write(STDERR_FILENO, text, std::strlen(text));
}

}  // namespace

void HoldClosedStandardDescriptors() {
  for (int descriptor = 0; descriptor <= 2; ++descriptor) {
    // Only EBADF means closed; any other answer leaves the descriptor as it is.
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    g_startedClosed[descriptor] = true;
    // The lower numbers are open by now: the lowest free number is this one.
    const int opened =
        open("/dev/null", (descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_NOCTTY);
    if (opened == descriptor) continue;
    const int error = opened < 0 ? errno : EBADF;
    if (opened >= 0) close(opened);
    Say("cannot open /dev/null: ");
    Say(strerror(error));
    Say("\n");
    _exit(2);
  }
}

bool StartedClosed(int descriptor) {
  return descriptor >= 0 && descriptor <= 2 && g_startedClosed[descriptor];
}
