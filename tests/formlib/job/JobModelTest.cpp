// The rule of the job calls, tried as a model over random jobs: a job whose EndPcust answers
// 1 has printed every value that a call answering 1 put, and a call answering an error, the
// job going on, printed nothing. Every pairing of FIX, SPREAD and NEST forms, NODATA 0 and 1.
#include <gtest/gtest.h>

#include <random>

#include "../JobFiles.h"
#include "../JobModel.h"
#include "platform/print/PrnOutput.h"

namespace {

class JobModelTest : public ::testing::TestWithParam<ModelForms> {
 protected:
  void SetUp() override { SetPrintOutputDiscard(true); }
  void TearDown() override { SetPrintOutputDiscard(false); }
};

TEST_P(JobModelTest, EveryValuePutIsPrintedOrTheJobFails) {
  const ModelForms forms = GetParam();
  const std::filesystem::path definition = FreshFolder() / "model.TPT";
  WriteModelDefinition(forms, definition);
  std::mt19937 random(20261215u + static_cast<unsigned>(forms.Name()[0] * 7 + forms.Name()[1]));
  int faulty = 0;
  for (int run = 0; run < 150 && faulty < 3; ++run) {
    CPCCust job;
    ASSERT_EQ(StartJob(job, definition, 2), 1);
    const int length = 1 + static_cast<int>(random() % 40);
    std::string log;
    const std::string faults = RunModelJob(
        job, forms, [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); },
        length, &log);
    if (!faults.empty()) {
      ++faulty;
      ADD_FAILURE() << faults << "in the job:\n" << log;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pairings, JobModelTest, ::testing::ValuesIn(ModelDefinitions()),
                         [](const auto& info) { return info.param.Name(); });

}  // namespace
