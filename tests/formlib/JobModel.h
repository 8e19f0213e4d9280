#pragma once
// A reference model of what a print job must print, shared by the job tests and the job fuzz
// targets. The job runs on one of the model's small definitions (JobModelForms.h); every call
// goes through the model, which follows on its own which form is current: the job moves to
// the next form on NextForm, on a page break of a FIX form and on a level started while FIX
// covers are current; a form's own pages never move it. At the end the model holds the job
// to the rule that a job whose EndPcust answers 1 has printed every value that a call
// answering 1 put in a block or record closed with 1 exactly once, on a page of its own form,
// in its own field, in the order put within its form; a file member shown on a page was put
// to that page's form; the page count the job reports is the number of pages printed; and a
// call answering an error, the job going on, printed nothing. The printed values are read
// from the pages the print layer kept.
#include <functional>
#include <string>
#include <vector>

#include "JobModelForms.h"

class CPCCust;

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
  JobModel(CPCCust& job, ModelForms forms);
  // Runs the call on the job and follows it; the call's status. After a fault was seen the
  // call still runs.
  int Run(const ModelCall& call);
  // EndPcust; then the faults seen, one a line, or empty when the job kept the rule.
  std::string End();
  // The calls run so far with their statuses, one a line.
  const std::string& Log() const { return log_; }
  // The form the model holds current (1-based).
  int Form() const { return form_; }
  const ModelForms& Forms() const { return forms_; }

 private:
  // A value put: a file member's, or one of a block or record.
  struct Put {
    std::string value;
    std::string member;
    int form = 0;  // the form whose pages show it
    int serial = 0;
    int scope = 0;      // the block or record of a data value
    bool firm = false;  // a file member value that must be on a printed page
    std::string call;
  };
  struct Seen {
    size_t page = 0;
    int x = 0;
    int y = 0;
  };
  char Kind() const { return forms_.KindOf(form_); }
  void Select();
  void PrintCovers();
  void Move(const ModelCall& call, int status);
  void Firm(int form);
  void Drop(const std::string& member);
  void FollowFileMember(const ModelCall& call, int status);
  void FollowData(const ModelCall& call, int status);
  void FollowPrints(const ModelCall& call, int status, int before);
  void FirmAtEnd();
  void CheckPages(int pages);
  void CheckData(const std::vector<std::vector<Seen>>& where, const std::vector<int>& titles);

  CPCCust& job_;
  ModelForms forms_;
  int form_ = 1;               // the current form
  int walk_ = 1;               // the position of the job's walk over the forms, from 1
  std::vector<Put> files_;     // file-member values of index 1 still held
  std::vector<Put> shownAny_;  // every file-member value put, of either index
  std::vector<Put> data_;      // values of blocks and records closed with 1
  std::vector<Put> open_;      // values of the open block or record
  bool scopeOurs_ = false;     // the open block or record is the current form's own
  int scope_ = 0;              // the serial of the block or record opened last
  int serial_ = 0;
  std::string log_;
  std::string faults_;
};

// A random job on the model: calls chosen by `choose(n)` (a number below n) until it
// answers -1 or `maxCalls` calls ran, then the end. The faults, empty when none.
std::string RunModelJob(CPCCust& job, const ModelForms& forms,
                        const std::function<int(int)>& choose, int maxCalls,
                        std::string* log = nullptr);
