// A print job over an outside definition: whatever the definition holds, a fixed sequence of
// job calls (file members, every SPREAD block of every form with every member of its fields,
// the next form, a page break, the end) runs in print type 2, the pages drawn and
// discarded, and in print type 3, writing the data file, without a crash, a leak or undefined
// behaviour, and every call answers a status. The same bytes then choose the calls of a job on
// one of the job model's small definitions, which must keep the model's rule (JobModel.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzJob.h"
#include "JobModel.h"
#include "formlib/job/CPCCust.h"

namespace {

struct Shape {
  std::vector<std::string> fileMembers;
  std::vector<std::pair<std::string, std::vector<std::string>>> blocks;
};

// The names a job can put: read once without a job.
Shape ShapeOf(const std::filesystem::path& path) {
  Shape shape;
  CPCCust reader;
  reader.SetDefinitionPath(path.string());
  if (reader._read() != 1) return shape;
  for (const auto& form : reader.GetForms()) {
    if (const CPCBaseWindow* fix = form->GetBaseWindow()) {
      for (const auto& field : fix->GetFields()) shape.fileMembers.push_back(field->GetID());
    }
    for (const auto& spread : form->GetSpread()) {
      std::vector<std::string> members;
      for (const auto& field : spread->GetFields()) members.push_back(field->GetID());
      shape.blocks.emplace_back(spread->GetBlockName(), members);
    }
  }
  return shape;
}

void RunJob(const std::filesystem::path& path, const Shape& shape, int printType,
            const std::filesystem::path& ini) {
  CPCCust job;
  job.SetOutFilePath(ini.c_str());
  job.SetBMPImageFileDir(path.parent_path().c_str());
  if (job.StartPcust(path.c_str(), "fuzz", printType, 1, -1, 1, "", -99, 0, nullptr) != 1) {
    std::abort();
  }
  int n = 0;
  for (const std::string& member : shape.fileMembers) {
    job.PutFileMember(member.c_str(), "12", 1);
    job.PutFileMember(member.c_str(), ++n, 2);
  }
  for (int round = 0; round < 3; ++round) {
    for (const auto& [block, members] : shape.blocks) {
      job.StartBlock(block.c_str());
      for (const std::string& member : members) {
        job.PutData(member.c_str(), "abc");
        job.PutData(member.c_str(), 1234.5);
      }
      job.EndBlock();
    }
    job.NextForm();
  }
  job.BreakPage(1);
  int pages = 0;
  job.EndPcust(&pages);
}

// The input's bytes, one a choice, choose the model's definition and the calls of its job.
void RunModel(const std::filesystem::path& folder, const uint8_t* data, size_t size) {
  if (size == 0) return;
  const std::vector<ModelForms> definitions = ModelDefinitions();
  const ModelForms& forms = definitions[data[0] % definitions.size()];
  const std::filesystem::path path = folder / "model.TPT";
  WriteModelDefinition(forms, path);
  CPCCust job;
  if (job.StartPcust(path.c_str(), "model", 2, 1, -1, 1, "", -99, 0, nullptr) != 1) std::abort();
  size_t at = 1;
  auto choose = [&](int n) { return at < size ? data[at++] % n : -1; };
  std::string log;
  const std::string faults = RunModelJob(job, forms, choose, 400, &log);
  if (!faults.empty()) {
    std::fprintf(stderr, "%s: %sin the job:\n%s", forms.Name().c_str(), faults.c_str(),
                 log.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return InitializeFuzzJobs(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzJobFolder scratch("fuzz-vellform-job");
  const std::filesystem::path& folder = scratch.Path();
  const std::filesystem::path path = folder / "d.TPT";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      << std::string(reinterpret_cast<const char*>(data), size);
  const Shape shape = ShapeOf(path);
  RunJob(path, shape, 2, folder / "d.ini");
  RunJob(path, shape, 3, folder / "d.ini");
  RunModel(folder, data, size);
  return 0;
}
