#include "platform/sys/EndingSignalSet.h"

#include <unistd.h>

namespace {

// Whether the signal ends a process by its default action and a program may have it.
bool EndsByDefault(int signal) {
  switch (signal) {
    case SIGKILL:
    case SIGSTOP:  // cannot be caught
    case SIGPIPE:
    case SIGXFSZ:  // ignored: the write fails with its reason instead
    case SIGCHLD:
    case SIGCONT:
    case SIGTSTP:
    case SIGTTIN:
    case SIGTTOU:
    case SIGURG:
    case SIGWINCH:  // stop, continue or nothing by default
      return false;
    default:
      // Between the last standard signal and SIGRTMIN are the C library's own.
      return signal <= SIGSYS || signal >= SIGRTMIN;
  }
}

// The actions the program had for the fault signals before the project's handlers: the
// default, or a sanitizer's that reports the fault.
struct sigaction g_beforeOurs[NSIG];
volatile sig_atomic_t g_beforeKnown[NSIG];

bool SentByAnotherProcess(const siginfo_t* info) {
  if (info == nullptr) return false;
  const bool sent =
      info->si_code == SI_USER || info->si_code == SI_QUEUE || info->si_code == SI_TKILL;
  return sent && info->si_pid != getpid();
}

// A fault of an instruction, which comes again when the instruction is run again.
bool InstructionFault(int signal, const siginfo_t* info) {
  const bool ofInstruction =
      signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL;
  return ofInstruction && info != nullptr && info->si_code > 0;
}

}  // namespace

EndingSignalList EndingSignals() {
  EndingSignalList list;
  for (int signal = 1; signal <= SIGRTMAX; ++signal) {
    if (EndsByDefault(signal)) list.Add(signal);
  }
  return list;
}

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : EndingSignals()) sigaddset(&set, signal);
  return set;
}

bool IsFaultSignal(int signal) {
  switch (signal) {
    case SIGSEGV:
    case SIGBUS:
    case SIGFPE:
    case SIGILL:
    case SIGTRAP:
    case SIGSYS:
    case SIGABRT:
      return true;
    default:
      return false;
  }
}

struct sigaction EndingAction(void (*handler)(int, siginfo_t*, void*)) {
  struct sigaction action {};
  action.sa_sigaction = handler;
  action.sa_mask = EndingSignalSet();
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  return action;
}

void InstallEndingAction(int signal, const struct sigaction& action, struct sigaction* previous) {
  struct sigaction before {};
  sigaction(signal, nullptr, &before);
  if (previous != nullptr) *previous = before;
  if (before.sa_handler == SIG_IGN) return;
  if (IsFaultSignal(signal) && g_beforeKnown[signal] == 0) {
    g_beforeOurs[signal] = before;
    g_beforeKnown[signal] = 1;
  }
  sigaction(signal, &action, nullptr);
}

bool EndedByOwnFault(int signal, const siginfo_t* info) {
  if (!IsFaultSignal(signal) || SentByAnotherProcess(info)) return false;
  if (g_beforeKnown[signal] != 0) {
    sigaction(signal, &g_beforeOurs[signal], nullptr);
  } else {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(signal, &byDefault, nullptr);
  }
  // The instruction faults again once the handler returns; any other fault (abort(), a trap,
  // a refused system call) is raised again and waits until then.
  if (!InstructionFault(signal, info)) raise(signal);
  return true;
}
