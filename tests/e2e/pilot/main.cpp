// quenby-pilot: the real program, with the same entry as quenby, and a pilot that drives its
// windows through the scenario QUENBY_PILOT names (see Pilot.h). Exit status 0 when the
// scenario ran through; 1, naming the step that failed, on a failure or after 300 s.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Pilot.h"
#include "app/qt/QuenbyMain.h"

int main(int argc, char** argv) {
  const char* scenario = std::getenv("QUENBY_PILOT");
  Pilot pilot;
  if (scenario == nullptr || !pilot.Load(scenario)) {
    std::fprintf(stderr,
                 "quenby-pilot: QUENBY_PILOT names no scenario (known: cancel, choose-client, filter, finish, throw, exit, fatal)\n");
    return 1;
  }
  const int status = QuenbyMain(argc, argv, [&pilot] { pilot.Start(); });
  if (status == 2) return 2;  // no display: nothing could be driven
  if (!pilot.Done()) {
    std::fprintf(stderr, "quenby-pilot: %s\n", pilot.Failure().c_str());
    return 1;
  }
  if (status != 0) {
    std::fprintf(stderr, "quenby-pilot: the program ended with status %d\n", status);
    return 1;
  }
  return 0;
}
