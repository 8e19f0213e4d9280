#pragma once
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Creates a sample home from nothing in the folder that $QUENBY_HOME names: the registry
// settings, the local server's folder with its catalogue, and the data sets SAMPLE_HOUJIN,
// SAMPLE_KOJIN, SAMPLE_HOUJIN_H24 and SAMPLE_HOUJIN_H18, with SAMPLE_LARGE of `largeAssets`
// generated fixed assets when that is above 0. The home (or, in a folder that exists, its
// server) appears whole or not at all (see StagedHome); `say` hears the database names once
// the home is complete, before it is put in place, and answers whether they were said: when
// not, the home is not put in place, nothing is left, and the answer is false. A home whose server
// folder exists already is refused (HomeInUse) and left as it is. Other failures throw
// std::runtime_error, CJVException, std::logic_error or, after a stop signal, SampleStopped, and
// leave nothing behind.
class HomeInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool CreateSampleHome(long largeAssets,
                      const std::function<bool(const std::vector<std::string>&)>& say);
