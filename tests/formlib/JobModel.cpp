#include "JobModel.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <set>
#include <utility>

#include "formlib/job/CPCCust.h"
#include "platform/print/CPrnDoc.h"
#include "platform/print/CPrnStringElement.h"

namespace fs = std::filesystem;

namespace {

const char kKinds[] = {'F', 'S', 'N'};

std::string FixWindow(int k) {
  const std::string n = std::to_string(k);
  return "&FIX\n%STRING\nSTART=1000,1000\nVALUE=F" + n +
         "\n%END\n%FILEMEMBER\n!M" + n +
         "\nATR=1\nSTART=1000,2000\nWIDTH=5000,600\nWIDTHFIELD=8,1\n!END\n%END\n&END\n";
}

std::string Field(const std::string& member, const std::string& start) {
  return "!" + member + "\nATR=1\nSTART=" + start + "\nWIDTH=1,1\nWIDTHFIELD=8,1\n!END\n";
}

std::string Level(int level, int k) {
  return "#RECORDMEMBER\nLEVEL=" + std::to_string(level) +
         "\nLINE=1,0\n%DATAMEMBER\n!R" + std::to_string(k) +
         "\nATR=1\nSTART=1,B0\nWIDTH=8,1\nWIDTHFIELD=8,1\n!END\n%END\n#END\n";
}

std::string FormBody(char kind, int k, int noData) {
  const std::string n = std::to_string(k);
  const std::string head = "PAPER=PRN_A4Y\nNODATA=" + std::to_string(noData) + "\n";
  switch (kind) {
    case 'S':
      return "FORMATKIND=SPREAD\n" + head + FixWindow(k) + "&BLOCK B" + n +
             "\nREP_Y=3,1\nBLOCKSTART=1000,3000\nXWIDTH=2000,2000\nYWIDTH=600\n" +
             Field("D" + n, "0,0") + Field("E" + n, "1,0") + "&END\n";
    case 'N':
      return "FORMATKIND=NEST\n" + head + FixWindow(k) + "&BLOCK N" + n +
             "\nREP=6\nNEXTPAGE=2\nBLOCKSTART=1000,3000\nXWIDTH=1000\nYWIDTH=400\n" +
             Level(1, k) + Level(2, k) + "&END\n";
    default:
      return "FORMATKIND=FIX\n" + head + FixWindow(k);
  }
}

// A value the model can find again on a page: a field of eight places prints it as it is.
bool Recognisable(const std::string& value) {
  return !value.empty() && value.size() <= 8 &&
         std::all_of(value.begin(), value.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
         });
}

int ToInt(long number) {
  return static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX));
}

// Calls the put of `put` with the value in its type.
template <class Put>
int PutTyped(const ModelCall& call, Put&& put) {
  const char* text = call.value.c_str();
  if (call.type == "short") return put(static_cast<short>(std::strtol(text, nullptr, 10)));
  if (call.type == "int") return put(ToInt(std::strtol(text, nullptr, 10)));
  if (call.type == "long") return put(std::strtol(text, nullptr, 10));
  if (call.type == "float") return put(std::strtof(text, nullptr));
  if (call.type == "double") return put(std::strtod(text, nullptr));
  return put(text);
}

int Perform(CPCCust& job, const ModelCall& c) {
  const char* name = c.name.c_str();
  const int n = ToInt(c.number);
  if (c.call == "PutFileMember") {
    return PutTyped(c, [&](auto v) { return job.PutFileMember(name, v, n); });
  }
  if (c.call == "PutData") return PutTyped(c, [&](auto v) { return job.PutData(name, v); });
  if (c.call == "PutJuncMember") {
    return PutTyped(c, [&](auto v) { return job.PutJuncMember(name, v); });
  }
  if (c.call == "ClearFileMember") {
    job.ClearFileMember(name, n);
    return 1;
  }
  if (c.call == "DeleteFileMember") {
    job.DeleteFileMember(name);
    return 1;
  }
  if (c.call == "StartBlock") return job.StartBlock(name);
  if (c.call == "EndBlock") return job.EndBlock();
  if (c.call == "StartLevel") return job.StartLevel(n);
  if (c.call == "EndLevel") return job.EndLevel();
  if (c.call == "StartRecord") return job.StartRecord();
  if (c.call == "EndRecord") return job.EndRecord();
  if (c.call == "NextForm") return job.NextForm();
  if (c.call == "BreakPage") return job.BreakPage(n);
  return 0;
}

size_t KeptPages(const CPCCust& job) {
  return job.GetPrnDoc() != nullptr ? job.GetPrnDoc()->GetKeptPages().size() : 0;
}

}  // namespace

std::string ModelForms::Name() const {
  return std::string{kinds[0], kinds[1]} + std::to_string(noData);
}

std::vector<ModelForms> ModelDefinitions() {
  std::vector<ModelForms> all;
  for (char first : kKinds) {
    for (char second : kKinds) {
      for (int noData : {0, 1}) all.push_back({{first, second}, noData});
    }
  }
  return all;
}

void WriteModelDefinition(const ModelForms& forms, const fs::path& path) {
  std::string text = "/MACROINF\n/END\n/USERINF\n/END\n/FILEINF\nFILECNT=2\n1=FORM1\n2=FORM2\n/END\n";
  for (int k = 1; k <= 2; ++k) {
    text += "/PAGEINF FORM" + std::to_string(k) + "\n" + FormBody(forms.kinds[k - 1], k,
                                                                   forms.noData) + "/END\n";
  }
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << crlf;
}

JobModel::JobModel(CPCCust& job, const ModelForms& forms) : job_(job), forms_(forms) {
  if (job_.GetPrnDoc() != nullptr) job_.GetPrnDoc()->KeepPages(true);
}

int JobModel::Current() const {
  const CPCCustForm* form = job_.GetCurrentForm();
  return form != nullptr ? form->GetFormatId() : 0;
}

unsigned JobModel::KindOf(int form) const {
  switch (form >= 1 && form <= 2 ? forms_.kinds[form - 1] : 0) {
    case 'F':
      return PC_FORM_FIX;
    case 'S':
      return PC_FORM_SPREAD;
    case 'N':
      return PC_FORM_NEST;
    default:
      return 0;
  }
}

void JobModel::Firm(int form) {
  for (Owed& owed : owed_) {
    if (owed.form == form) owed.firm = true;
  }
}

void JobModel::Drop(const std::string& member) {
  std::erase_if(owed_, [&](const Owed& o) { return o.scope == 0 && o.member == member; });
}

// The form `form` was current before a call that moves on from it; what it holds is printed
// by a call that answered 1: a FIX form's page, a page of data, and a form that prints
// without data its FIX window.
void JobModel::BeforeLeaving(const ModelCall& call, int status, int form) {
  if (status != 1 || form == 0) return;
  if (call.call == "BreakPage" || KindOf(form) == PC_FORM_FIX || forms_.noData == 0) Firm(form);
}

void JobModel::Follow(const ModelCall& call, int status, int before) {
  const int current = Current();
  const std::string k = std::to_string(current);
  if (call.call == "PutFileMember" && status == 1 && call.number == 1) {
    // A put replaces the value before it, whatever its type.
    Drop(call.name);
    for (int form = 1; form <= 2; ++form) {
      if (call.name != "M" + std::to_string(form)) continue;
      if (call.type == "text" && Recognisable(call.value)) {
        owed_.push_back({call.value, call.name, form, 0, false, call.call + " " + call.name});
      }
    }
  } else if (call.call == "ClearFileMember" && call.number == 1) {
    Drop(call.name);
  } else if (call.call == "DeleteFileMember") {
    Drop(call.name);
  } else if (call.call == "PutData" && status == 1 && scope_ != 0) {
    const unsigned kind = KindOf(current);
    const bool shown = kind == PC_FORM_SPREAD ? call.name == "D" + k || call.name == "E" + k
                       : kind == PC_FORM_NEST ? call.name == "R" + k
                                              : false;
    std::erase_if(owed_, [&](const Owed& o) { return o.scope == scope_ && o.member == call.name; });
    if (shown && call.type == "text") {
      if (Recognisable(call.value)) {
        owed_.push_back({call.value, call.name, current, scope_, true, call.call + " " + call.name});
      }
    }
    // The page that holds the data shows the form's file members too.
    if (shown) Firm(current);
  } else if ((call.call == "StartBlock" || call.call == "StartRecord") && status == 1) {
    // The open block's members: those of the current form's block of that name.
    const bool ours = call.call == "StartRecord" ? KindOf(current) == PC_FORM_NEST
                                                 : KindOf(current) == PC_FORM_SPREAD &&
                                                       call.name == "B" + k;
    scope_ = ours ? ++serial_ : -1;
    // The page it opened prints when the job leaves the form.
    Firm(current);
  } else if (call.call == "EndBlock" || call.call == "EndRecord") {
    scope_ = 0;
  } else if (call.call == "NextForm" || call.call == "BreakPage" || call.call == "StartLevel") {
    BeforeLeaving(call, status, before);
  }
  // A FIX form that is current is printed when the job moves on from it or ends.
  if (current != 0 && KindOf(current) == PC_FORM_FIX) Firm(current);
}

int JobModel::Run(const ModelCall& call) {
  const int before = Current();
  const size_t pages = KeptPages(job_);
  const int status = Perform(job_, call);
  log_ += call.call + " " + call.name + (call.call.starts_with("Put") ? " " + call.value : "") +
          (call.number != 0 ? " " + std::to_string(call.number) : "") + " -> " +
          std::to_string(status) + "\n";
  if (status != 1 && job_.GetJobResult() == 1 && KeptPages(job_) != pages) {
    faults_ += call.call + " answered " + std::to_string(status) +
               " and the job goes on, yet it printed a page\n";
  }
  Follow(call, status, before);
  return status;
}

std::string JobModel::End() {
  const int current = Current();
  const bool started = job_.IsStarted();
  if (started && current != 0 && forms_.noData == 0 && KindOf(current) != PC_FORM_FIX) {
    Firm(current);
  }
  int pages = 0;
  const int status = job_.EndPcust(&pages);
  log_ += "EndPcust -> " + std::to_string(status) + " pages " + std::to_string(pages) + "\n";
  if (status != 1 || !started) return faults_;
  std::set<std::string> printed;
  for (const auto& page : job_.GetPrnDoc()->GetKeptPages()) {
    for (const auto& element : page->GetElements()) {
      const auto* s = dynamic_cast<const CPrnStringElement*>(element.get());
      if (s != nullptr) printed.insert(s->GetString());
    }
  }
  for (const Owed& owed : owed_) {
    if (owed.firm && !printed.contains(owed.value)) {
      faults_ += "EndPcust answered 1, but " + owed.value + " (" + owed.put +
                 ") is on no printed page\n";
    }
  }
  return faults_;
}

namespace {

// The calls of a random job: mostly those that fit the state the calls so far left (a block's
// values and its end, a level's records), sometimes any call; the names mostly of the current
// form, the values unique.
class CallMaker {
 public:
  CallMaker(const CPCCust& job, const std::function<int(int)>& choose)
      : job_(job), choose_(choose) {}
  bool Exhausted() const { return exhausted_; }

  ModelCall Next() {
    const CPCCustForm* form = job_.GetCurrentForm();
    int k = form != nullptr ? form->GetFormatId() : 1;
    const unsigned kind = form != nullptr ? form->GetFormatKind() : PC_FORM_FIX;
    if (Pick(8) == 0) k = 3 - k;
    k_ = std::to_string(k);
    const char* call = nullptr;
    if (block_) {
      call = Weighted({{"PutData", 6}, {"EndBlock", 2}, {nullptr, 1}});
    } else if (record_) {
      call = Weighted({{"PutData", 6}, {"EndRecord", 2}, {nullptr, 1}});
    } else if (kind == PC_FORM_NEST && levels_ > 0) {
      call = Weighted({{"StartRecord", 4}, {"StartLevel", 1}, {"EndLevel", 2},
                       {"PutFileMember", 1}, {"NextForm", 1}, {"BreakPage", 1}, {nullptr, 1}});
    } else if (kind == PC_FORM_NEST) {
      call = Weighted({{"StartLevel", 4}, {"PutFileMember", 2}, {"NextForm", 2},
                       {"BreakPage", 1}, {nullptr, 1}});
    } else if (kind == PC_FORM_SPREAD) {
      call = Weighted({{"StartBlock", 4}, {"PutFileMember", 2}, {"NextForm", 2},
                       {"BreakPage", 1}, {nullptr, 1}});
    } else {
      call = Weighted({{"PutFileMember", 4}, {"NextForm", 2}, {"BreakPage", 1},
                       {"ClearFileMember", 1}, {nullptr, 1}});
    }
    return Make(call != nullptr ? call : kAny[Pick(kAnyCount)]);
  }

  // Follows the status of the call made last.
  void Saw(const ModelCall& call, int status) {
    if (call.call == "StartBlock" && status == 1) block_ = true;
    if (call.call == "EndBlock") block_ = false;
    if (call.call == "StartRecord" && status == 1) record_ = true;
    if (call.call == "EndRecord") record_ = false;
    if (call.call == "StartLevel" && status == 1) ++levels_;
    if (call.call == "EndLevel" && status == 1 && levels_ > 0) --levels_;
    if (call.call == "NextForm" && status == 1) levels_ = 0;
  }

  // The calls that close what is open, innermost first.
  std::vector<ModelCall> Closing() const {
    std::vector<ModelCall> calls;
    auto call = [](const char* name) {
      ModelCall c;
      c.call = name;
      return c;
    };
    if (block_) calls.push_back(call("EndBlock"));
    if (record_) calls.push_back(call("EndRecord"));
    for (int i = 0; i < levels_; ++i) calls.push_back(call("EndLevel"));
    return calls;
  }

 private:
  static constexpr const char* kAny[] = {
      "PutFileMember", "PutData",  "PutJuncMember", "ClearFileMember", "DeleteFileMember",
      "StartBlock",    "EndBlock", "StartLevel",    "EndLevel",        "StartRecord",
      "EndRecord",     "NextForm", "BreakPage"};
  static constexpr int kAnyCount = sizeof kAny / sizeof kAny[0];

  int Pick(int n) {
    const int c = choose_(n);
    if (c < 0) exhausted_ = true;
    return c < 0 ? 0 : c % n;
  }
  const char* Weighted(std::initializer_list<std::pair<const char*, int>> choices) {
    int total = 0;
    for (const auto& c : choices) total += c.second;
    int at = Pick(total);
    for (const auto& c : choices) {
      if (at < c.second) return c.first;
      at -= c.second;
    }
    return nullptr;
  }

  ModelCall Make(const std::string& name) {
    ModelCall call;
    call.call = name;
    if (name == "PutFileMember" || name == "ClearFileMember") {
      call.name = "M" + k_;
      call.number = Pick(8) == 0 ? 2 : 1;
    } else if (name == "DeleteFileMember") {
      call.name = "M" + k_;
    } else if (name == "PutJuncMember") {
      call.name = "J";
    } else if (name == "PutData") {
      const std::string data[] = {"D" + k_, "E" + k_, "R" + k_};
      call.name = data[Pick(3)];
      if (Pick(8) == 0) call.type = "int";
    } else if (name == "StartBlock") {
      call.name = "B" + k_;
    } else if (name == "StartLevel") {
      call.number = Pick(4) == 0 ? 1 + Pick(3) : std::min(levels_ + 1, 2);
    } else if (name == "BreakPage") {
      call.number = Pick(2);
    }
    ++serial_;
    call.value = call.type == "int" ? std::to_string(serial_) : "v" + std::to_string(serial_);
    return call;
  }

  const CPCCust& job_;
  const std::function<int(int)>& choose_;
  bool exhausted_ = false;
  bool block_ = false;
  bool record_ = false;
  int levels_ = 0;
  int serial_ = 0;
  std::string k_;
};

}  // namespace

std::string RunModelJob(CPCCust& job, const ModelForms& forms,
                        const std::function<int(int)>& choose, int maxCalls, std::string* log) {
  JobModel model(job, forms);
  CallMaker maker(job, choose);
  for (int i = 0; i < maxCalls; ++i) {
    const ModelCall call = maker.Next();
    if (maker.Exhausted()) break;
    maker.Saw(call, model.Run(call));
  }
  // Most jobs close what they opened before they end; the others end with it open.
  if (choose(4) != 0) {
    for (const ModelCall& call : maker.Closing()) model.Run(call);
  }
  std::string faults = model.End();
  if (log != nullptr) *log = model.Log();
  return faults;
}
