// The random jobs of the model: calls that mostly fit the state the calls so far left.
#include <initializer_list>
#include <utility>

#include "JobModel.h"

namespace {

// The calls of a random job: mostly those that fit the state the calls so far left (a block's
// values and its end, a level's records), sometimes any call; the names mostly of the form
// the model holds current, the values unique. Jobs run long enough for every kind of form to
// pass its first page.
class CallMaker {
 public:
  CallMaker(const JobModel& model, const std::function<int(int)>& choose)
      : model_(model), choose_(choose) {}
  bool Exhausted() const { return exhausted_; }

  ModelCall Next() {
    const ModelForms& forms = model_.Forms();
    int k = model_.Form();
    const char kind = forms.KindOf(k);
    if (Pick(10) == 0) k = 1 + Pick(forms.Count());
    k_ = std::to_string(k);
    const char* call = nullptr;
    const int deepest = kind == 'N' ? forms.forms[model_.Form() - 1].levels : 0;
    if (block_) {
      call = Weighted({{"PutData", 6}, {"EndBlock", 3}, {nullptr, 1}});
    } else if (record_) {
      call = Weighted({{"PutData", 4}, {"EndRecord", 4}, {nullptr, 1}});
    } else if (kind == 'N' && levels_ > 0) {
      call = Weighted({{"StartRecord", 12},
                       {"StartLevel", levels_ < deepest ? 2 : 0},
                       {"EndLevel", 2},
                       {"PutFileMember", 1},
                       {"NextForm", 1},
                       {"BreakPage", 1},
                       {nullptr, 1}});
    } else if (kind == 'N') {
      call = Weighted({{"StartLevel", 6},
                       {"PutFileMember", 2},
                       {"NextForm", 2},
                       {"BreakPage", 1},
                       {"PutJuncMember", 1},
                       {nullptr, 1}});
    } else if (kind == 'S') {
      call = Weighted({{"StartBlock", 10},
                       {"PutFileMember", 2},
                       {"NextForm", 1},
                       {"BreakPage", 1},
                       {"PutJuncMember", 1},
                       {nullptr, 1}});
    } else {
      call = Weighted({{"PutFileMember", 4},
                       {"NextForm", 2},
                       {"BreakPage", 1},
                       {"StartLevel", 1},
                       {"ClearFileMember", 1},
                       {nullptr, 1}});
    }
    return Make(call != nullptr ? call : kAny[Pick(kAnyCount)]);
  }

  // Follows the status of the call made last.
  void Saw(const ModelCall& call, int status) {
    if (call.call == "StartBlock" && status == 1) block_ = true;
    if (call.call == "EndBlock") block_ = false;
    if (call.call == "StartRecord" && status == 1) record_ = true;
    if (call.call == "EndRecord") record_ = false;
    if (call.call == "StartLevel" && status == 1) levels_ = static_cast<int>(call.number);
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
  static constexpr const char* kTypes[] = {"int", "long", "short", "float", "double"};
  static constexpr const char* kFractions[] = {".29", ".1", ".5"};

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
      call.number = Pick(6) == 0 ? 2 : 1;
    } else if (name == "DeleteFileMember") {
      call.name = "M" + k_;
    } else if (name == "PutJuncMember") {
      call.name = "J";
    } else if (name == "PutData") {
      const std::string data[] = {"D" + k_, "E" + k_, "R" + k_};
      call.name = data[Pick(3)];
    } else if (name == "StartBlock") {
      call.name = "B" + k_;
    } else if (name == "StartLevel") {
      // The next level down; now and then one that no form has.
      call.number = Pick(10) == 0 ? 4 : levels_ + 1;
    } else if (name == "BreakPage") {
      call.number = Pick(2);
    }
    if (name.starts_with("Put") && Pick(4) == 0) call.type = kTypes[Pick(5)];
    ++serial_;
    // Fractions a float holds exactly and ones it does not: each prints as written.
    call.value = call.type == "text" ? "v" + std::to_string(serial_)
                 : call.type == "float" || call.type == "double"
                     ? std::to_string(serial_) + kFractions[serial_ % 3]
                     : std::to_string(serial_);
    return call;
  }

  const JobModel& model_;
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
  CallMaker maker(model, choose);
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
