// The rule of the job calls, tried as a model over random jobs: a job whose EndPcust answers
// 1 has printed every value that a call answering 1 put exactly once, on a page of its own
// form, in its own field and in order, and a call answering an error, the job going on,
// printed nothing. Definitions of one to four forms with every kind in every position.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "../JobFiles.h"
#include "../JobModel.h"
#include "platform/print/PrnOutput.h"

namespace {

class JobModelTest : public ::testing::TestWithParam<ModelForms> {
 protected:
  void SetUp() override { SetPrintOutputDiscard(true); }
  void TearDown() override { SetPrintOutputDiscard(false); }
};

TEST_P(JobModelTest, EveryValuePutIsPrintedOnceOnItsFormOrTheJobFails) {
  const ModelForms forms = GetParam();
  const std::filesystem::path definition = FreshFolder() / "model.TPT";
  WriteModelDefinition(forms, definition);
  std::mt19937 random(20261216u + static_cast<unsigned>(std::hash<std::string>{}(forms.Name())));
  int faulty = 0;
  for (int run = 0; run < 16 && faulty < 2; ++run) {
    CPCCust job;
    ASSERT_EQ(StartJob(job, definition, 2), 1);
    const int length = 1 + static_cast<int>(random() % 160);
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

INSTANTIATE_TEST_SUITE_P(Definitions, JobModelTest, ::testing::ValuesIn(ModelDefinitions()),
                         [](const auto& info) { return info.param.Name(); });

// A call of the fixed jobs: "StartLevel 1", "BreakPage 0", "PutData R1 text a1",
// "PutFileMember M2 text x2 1"; "Record R1 a1" stands for a record of one value.
std::vector<ModelCall> Calls(const std::vector<std::string>& lines) {
  std::vector<ModelCall> calls;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    ModelCall call;
    words >> call.call;
    if (call.call == "Record") {
      std::string member;
      std::string value;
      words >> member >> value;
      calls.push_back({"StartRecord"});
      calls.push_back({"PutData", member, "text", value});
      calls.push_back({"EndRecord"});
      continue;
    }
    if (call.call.starts_with("Put")) words >> call.name >> call.type >> call.value;
    if (call.call == "StartBlock") words >> call.name;
    words >> call.number;
    calls.push_back(call);
  }
  return calls;
}

std::vector<std::string> Records(const std::string& member, const std::string& prefix, int from,
                                 int to) {
  std::vector<std::string> lines;
  for (int i = from; i <= to; ++i)
    lines.push_back("Record " + member + " " + prefix + std::to_string(i));
  return lines;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct FixedJob {
  const char* what;
  ModelForms forms;
  std::vector<std::string> calls;
};

// A NEST form that runs past its first page keeps the job on it: the records after its
// first page, the held level and the next form's file member are all printed.
TEST(JobModelFixed, ANestFormPastItsFirstPageKeepsTheJob) {
  SetPrintOutputDiscard(true);
  const ModelForm nest1{'N', 1};
  const ModelForm nest2{'N', 2};
  const ModelForm nest3{'N', 3};
  const ModelForm fix{'F'};
  const std::vector<FixedJob> jobs = {
      {"a held level before a page break of the end",
       {{nest2, fix}, 1},
       Join({{"StartLevel 1"},
             Records("R1", "a", 1, 7),
             {"StartLevel 2"},
             Records("R1", "b", 1, 1),
             {"BreakPage 0"}})},
      {"two groups of records, no NextForm",
       {{nest1, fix, nest1}, 1},
       Join({{"StartLevel 1"},
             Records("R1", "a", 1, 7),
             {"EndLevel", "StartLevel 1"},
             Records("R1", "a", 8, 8),
             {"EndLevel"}})},
      {"the next form after a NEST form of two pages",
       {{nest1, fix, fix}, 1},
       Join({{"StartLevel 1"},
             Records("R1", "a", 1, 8),
             {"EndLevel", "NextForm", "PutFileMember M2 text x2 1"}})},
      {"a file member of the first form put after it printed, then past the last form",
       {{fix, nest3, fix}, 1},
       Join({{"StartLevel 1"},
             Records("R2", "a", 1, 1),
             {"EndLevel", "NextForm", "PutFileMember M1 text x1 1", "NextForm"}})},
  };
  for (const FixedJob& fixed : jobs) {
    const std::filesystem::path definition = FreshFolder() / "fixed.TPT";
    WriteModelDefinition(fixed.forms, definition);
    CPCCust job;
    ASSERT_EQ(StartJob(job, definition, 2), 1);
    JobModel model(job, fixed.forms);
    for (const ModelCall& call : Calls(fixed.calls)) EXPECT_EQ(model.Run(call), 1) << fixed.what;
    const std::string faults = model.End();
    EXPECT_EQ(faults, "") << fixed.what << "\n" << model.Log();
    EXPECT_NE(model.Log().find("EndPcust -> 1 "), std::string::npos) << fixed.what << "\n"
                                                                     << model.Log();
  }
  SetPrintOutputDiscard(false);
}

// Floats and doubles print as written, also where a float holds the figure only nearly.
TEST(JobModelFixed, FloatsAndDoublesPrintAsWritten) {
  SetPrintOutputDiscard(true);
  const ModelForms forms{{{'N', 1}}, 1};
  const std::filesystem::path definition = FreshFolder() / "floats.TPT";
  WriteModelDefinition(forms, definition);
  CPCCust job;
  ASSERT_EQ(StartJob(job, definition, 2), 1);
  JobModel model(job, forms);
  std::vector<std::string> lines = {"PutFileMember M1 float 7.29 1", "StartLevel 1"};
  for (const char* put : {"float 0.1", "float 1.005", "float 12345.67", "double 0.29", "float 2.5",
                          "double 123.45"}) {
    lines.insert(lines.end(), {"StartRecord", std::string("PutData R1 ") + put, "EndRecord"});
  }
  lines.push_back("EndLevel");
  for (const ModelCall& call : Calls(lines)) EXPECT_EQ(model.Run(call), 1) << call.call;
  EXPECT_EQ(model.End(), "") << model.Log();
  SetPrintOutputDiscard(false);
}

}  // namespace
