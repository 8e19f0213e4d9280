// A job of `vellform run` end to end: the input is a definition, a line "----CALLS----" and a
// job script (the calls as the tool reads them). The script runs on the definition in print
// type 2, the pages drawn and discarded, and in print type 3, its data file written to a
// folder in memory when there is one, without a crash, a leak or undefined behaviour. The
// fixed calls of fuzz_vellform_job never vary the names, types and values put; here they do.
// The script also runs on one of the job model's small definitions, and that job must keep
// the model's rule (JobModel.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzJob.h"
#include "JobModel.h"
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

// The script on the model's definition that the input's hash names, the model following it.
void RunModel(const std::filesystem::path& folder, std::string_view input,
              const std::vector<ScriptCall>& calls) {
  const std::vector<ModelForms> definitions = ModelDefinitions();
  const ModelForms& forms = definitions[std::hash<std::string_view>{}(input) % definitions.size()];
  const std::filesystem::path path = folder / "model.TPT";
  WriteModelDefinition(forms, path);
  CPCCust job;
  if (job.StartPcust(path.c_str(), "model", 2, 1, -1, 1, "", -99, 0, nullptr) != 1) std::abort();
  JobModel model(job, forms);
  for (const ScriptCall& c : calls) model.Run({c.call, c.name, c.type, c.value, c.number});
  const std::string faults = model.End();
  if (!faults.empty()) {
    std::fprintf(stderr, "%s: %sin the job:\n%s", forms.Name().c_str(), faults.c_str(),
                 model.Log().c_str());
    std::abort();
  }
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
  RunModel(folder, input, calls);
  return 0;
}
