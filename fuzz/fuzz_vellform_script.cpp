// A job of `vellform run` end to end: the input is a definition, a line "----CALLS----" and a
// job script (the calls as the tool reads them). The script runs on the definition in print
// type 2, the pages drawn and discarded, and in print type 3, its data file written to a
// folder in memory when there is one, without a crash, a leak or undefined behaviour. The
// fixed calls of fuzz_vellform_job never vary the names, types and values put; here they do.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzJob.h"
#include "RunScript.h"
#include "vellform/CPCCust.h"

namespace {

constexpr std::string_view kSeparator = "\n----CALLS----\n";
// Enough calls for several blocks, levels and pages; a longer script only costs time.
constexpr size_t kMaxCalls = 400;

void RunJob(const std::filesystem::path& definition, const std::vector<ScriptCall>& calls,
            int printType, const std::filesystem::path& ini) {
  CPCCust job;
  job.SetOutFilePath(ini.c_str());
  job.SetBMPImageFileDir(definition.parent_path().c_str());
  job.StartPcust(definition.c_str(), "fuzz", printType, 1, -1, 1, "", -99, 0, nullptr);
  for (const ScriptCall& call : calls) RunScriptCall(job, call);
  int pages = 0;
  job.EndPcust(&pages);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return InitializeFuzzJobs(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find(kSeparator);
  if (split == std::string_view::npos) return 0;
  std::vector<ScriptCall> calls;
  std::string error;
  std::istringstream script{std::string(input.substr(split + kSeparator.size()))};
  if (!ParseScript(script, calls, error) || calls.size() > kMaxCalls) return 0;
  const FuzzJobFolder scratch("fuzz-vellform-script");
  const std::filesystem::path& folder = scratch.Path();
  const std::filesystem::path definition = folder / "d.TPT";
  std::ofstream(definition, std::ios::binary | std::ios::trunc) << input.substr(0, split);
  RunJob(definition, calls, 2, folder / "d.ini");
  RunJob(definition, calls, 3, folder / "d.ini");
  return 0;
}
