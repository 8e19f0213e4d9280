#pragma once
// A reference model of what a print job must print, shared by the job tests and the job fuzz
// targets: the job runs on a small definition of two forms (every pairing of FIX, SPREAD and
// NEST forms, NODATA 0 or 1), every call goes through the model, and at the end the model
// holds the job to the rule that a job whose EndPcust answers 1 has printed every value a
// call answering 1 put, and that a call answering an error, the job going on, printed
// nothing. The printed values are read from the pages the print layer kept.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class CPCCust;

// One definition of the model: the kinds of forms 1 and 2 ('F' FIX, 'S' SPREAD, 'N' NEST)
// and the NODATA of both.
struct ModelForms {
  char kinds[2] = {'F', 'F'};
  int noData = 1;
  std::string Name() const;
};
// Every pairing of the three kinds with NODATA 0 and 1.
std::vector<ModelForms> ModelDefinitions();
// Writes the definition; form K (1 or 2) shows the file member MK on its FIX window, with its
// name "FK" beside it; a SPREAD form has the block BK of the members DK and EK, three blocks a
// page; a NEST form the block NK of levels 1 and 2 (2 held back) with the member RK, six lines
// a page.
void WriteModelDefinition(const ModelForms& forms, const std::filesystem::path& path);

// A job call as a job script names it: the call, the member or block name, the value's type
// (text, short, int, long, float, double) and text, and the number (index, level, flag).
struct ModelCall {
  std::string call;
  std::string name;
  std::string type = "text";
  std::string value;
  long number = 0;
};

class JobModel {
 public:
  // The job must have just been started on a definition written for `forms`, in a print type
  // that prints; the model has the print layer keep its pages.
  JobModel(CPCCust& job, const ModelForms& forms);
  // Runs the call on the job and follows it; the call's status. After a fault was seen the
  // call still runs.
  int Run(const ModelCall& call);
  // EndPcust; then the faults seen, one a line, or empty when the job kept the rule.
  std::string End();
  // The calls run so far with their statuses, one a line.
  const std::string& Log() const { return log_; }

 private:
  // A value put that must be on a printed page once it is firm: a file member of a form that
  // is printed after the put, or a value of a block or record.
  struct Owed {
    std::string value;
    std::string member;
    int form = 0;   // the form whose window shows it
    int scope = 0;  // the block's or record's serial; 0 for a file member
    bool firm = false;
    std::string put;  // the call that put it
  };
  int Current() const;  // the current form's number, 0 before the definition is read
  unsigned KindOf(int form) const;
  void Firm(int form);
  void Drop(const std::string& member);
  void BeforeLeaving(const ModelCall& call, int status, int form);
  void Follow(const ModelCall& call, int status, int before);

  CPCCust& job_;
  ModelForms forms_;
  std::vector<Owed> owed_;
  int scope_ = 0;  // the open block's or record's serial; 0 none
  int serial_ = 0;
  std::string log_;
  std::string faults_;
};

// A random job on the model: calls chosen by `choose(n)` (a number below n) until it
// answers -1 or `maxCalls` calls ran, then the end. The faults, empty when none.
std::string RunModelJob(CPCCust& job, const ModelForms& forms,
                        const std::function<int(int)>& choose, int maxCalls,
                        std::string* log = nullptr);
