#include "JobModel.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <utility>

#include "formlib/job/CPCCust.h"
#include "platform/print/CPrnDoc.h"
#include "platform/print/CPrnStringElement.h"

namespace {

// A value the model can find again on a page: a field of eight places prints a text, a
// whole number and a float or double as it is written (a float 12.29 prints 12.29).
bool Recognisable(const ModelCall& call) {
  const std::string& value = call.value;
  const bool text = call.type == "text";
  const bool fraction = call.type == "float" || call.type == "double";
  return !value.empty() && value.size() <= 8 &&
         std::all_of(value.begin(), value.end(), [&](char c) {
           return (c >= '0' && c <= '9') || (text && c >= 'a' && c <= 'z') ||
                  (fraction && c == '.');
         });
}

int ToInt(long number) { return static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX)); }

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

// The form a member name ("M2", "R3") belongs to; 0 for none.
int FormOf(const std::string& member) {
  return member.size() == 2 && member[1] >= '1' && member[1] <= '9' ? member[1] - '0' : 0;
}

}  // namespace

JobModel::JobModel(CPCCust& job, ModelForms forms) : job_(job), forms_(std::move(forms)) {
  if (job_.GetPrnDoc() != nullptr) job_.GetPrnDoc()->KeepPages(true);
}

// The form at the walk's position; past the last form the job stays on a form that holds
// data and goes back to the first from a FIX form.
void JobModel::Select() {
  if (walk_ <= forms_.Count()) {
    form_ = walk_;
  } else if (Kind() == 'F') {
    form_ = 1;
  }
}

// A level started while FIX forms are at the walk's position prints them and goes to the
// form behind them.
void JobModel::PrintCovers() {
  const int first = walk_;
  int at = walk_;
  for (; at <= forms_.Count() && forms_.KindOf(at) == 'F'; ++at) {
    Firm(at);
    if (at != forms_.Count()) ++walk_;
  }
  if (at != first && at <= forms_.Count()) form_ = at;
}

void JobModel::Move(const ModelCall& call, int status) {
  if (status != 1) return;
  if (call.call == "NextForm") {
    ++walk_;
    Select();
  } else if (call.call == "BreakPage" && Kind() == 'F') {
    ++walk_;
    Select();
  } else if (call.call == "StartLevel") {
    PrintCovers();
  }
}

void JobModel::Firm(int form) {
  for (Put& put : files_) {
    if (put.form == form) put.firm = true;
  }
}

void JobModel::Drop(const std::string& member) {
  std::erase_if(files_, [&](const Put& p) { return p.member == member; });
}

void JobModel::FollowFileMember(const ModelCall& call, int status) {
  if (call.call == "ClearFileMember" && call.number == 1) Drop(call.name);
  if (call.call == "DeleteFileMember") Drop(call.name);
  if (call.call != "PutFileMember" || status != 1) return;
  const int form = FormOf(call.name);
  const Put put{call.value,
                call.name,
                form,
                ++serial_,
                0,
                false,
                call.call + " " + call.name + " " + call.value};
  if (form != 0) shownAny_.push_back(put);
  if (call.number != 1) return;
  // A put replaces the value before it, whatever its type.
  Drop(call.name);
  if (form != 0 && Recognisable(call)) files_.push_back(put);
}

void JobModel::FollowData(const ModelCall& call, int status) {
  const std::string k = std::to_string(form_);
  if ((call.call == "StartBlock" || call.call == "StartRecord") && status == 1) {
    open_.clear();
    ++scope_;
    scopeOurs_ = call.call == "StartRecord" ? Kind() == 'N' : Kind() == 'S' && call.name == "B" + k;
    // The page it opened prints when the job leaves the form, with the form's file members.
    if (scopeOurs_) Firm(form_);
  } else if (call.call == "PutData" && status == 1 && scopeOurs_) {
    const bool shown =
        Kind() == 'S' ? call.name == "D" + k || call.name == "E" + k : call.name == "R" + k;
    if (!shown) return;
    // A second put of a member in one block replaces the first.
    std::erase_if(open_, [&](const Put& p) { return p.member == call.name; });
    if (Recognisable(call)) {
      open_.push_back({call.value, call.name, form_, ++serial_, scope_, true,
                       call.call + " " + call.name + " " + call.value});
    }
  } else if (call.call == "EndBlock" || call.call == "EndRecord") {
    if (status == 1) data_.insert(data_.end(), open_.begin(), open_.end());
    open_.clear();
    ++scope_;
    scopeOurs_ = false;
  }
}

// What a call that moves on from form `before` prints: a FIX form's page, a page broken,
// and a form that prints without data its FIX window.
void JobModel::FollowPrints(const ModelCall& call, int status, int before) {
  if (status != 1) return;
  if (call.call == "BreakPage" ||
      (call.call == "NextForm" && (forms_.KindOf(before) == 'F' || forms_.noData == 0))) {
    Firm(before);
  }
}

int JobModel::Run(const ModelCall& call) {
  const int before = form_;
  const size_t pages = KeptPages(job_);
  const int status = Perform(job_, call);
  log_ += call.call + " " + call.name +
          (call.call.starts_with("Put") ? " " + call.type + " " + call.value : "") +
          (call.number != 0 ? " " + std::to_string(call.number) : "") + " -> " +
          std::to_string(status) + "\n";
  if (status != 1 && job_.GetJobResult() == 1 && KeptPages(job_) != pages) {
    faults_ += call.call + " answered " + std::to_string(status) +
               " and the job goes on, yet it printed a page\n";
  }
  FollowFileMember(call, status);
  FollowData(call, status);
  FollowPrints(call, status, before);
  Move(call, status);
  // A FIX form that is current is printed when the job moves on from it or ends.
  if (Kind() == 'F') Firm(form_);
  return status;
}

// The end prints the FIX forms from the current one on, then ends the form behind them,
// which shows its FIX window without data when NODATA is 0.
void JobModel::FirmAtEnd() {
  int at = form_;
  while (forms_.KindOf(at) == 'F' && walk_ <= forms_.Count()) {
    Firm(at);
    ++at;
  }
  if (forms_.KindOf(at) != 0 && forms_.KindOf(at) != 'F' && forms_.noData == 0) Firm(at);
}

std::string JobModel::End() {
  const bool started = job_.IsStarted();
  if (started) FirmAtEnd();
  int pages = 0;
  const int status = job_.EndPcust(&pages);
  log_ += "EndPcust -> " + std::to_string(status) + " pages " + std::to_string(pages) + "\n";
  if (status != 1 || !started) return faults_;
  CheckPages(pages);
  return faults_;
}

void JobModel::CheckPages(int pages) {
  const auto& kept = job_.GetPrnDoc()->GetKeptPages();
  if (static_cast<size_t>(pages) != kept.size()) {
    faults_ += "EndPcust says " + std::to_string(pages) + " pages, " + std::to_string(kept.size()) +
               " were printed\n";
  }
  // Every text of every page, and the form each page belongs to by its title.
  std::map<std::string, std::vector<Seen>> texts;
  std::vector<int> titles;
  std::vector<int> titleX;
  for (size_t p = 0; p < kept.size(); ++p) {
    int title = 0;
    int x = 0;
    int count = 0;
    for (const auto& element : kept[p]->GetElements()) {
      const auto* s = dynamic_cast<const CPrnStringElement*>(element.get());
      if (s == nullptr) continue;
      const std::string& text = s->GetString();
      texts[text].push_back({p, s->GetPos().GetX(), s->GetPos().GetY()});
      if (text.size() == 2 && text[0] == 'F' && FormOf("M" + text.substr(1)) != 0) {
        title = text[1] - '0';
        x = s->GetPos().GetX();
        ++count;
      }
    }
    if (count != 1) {
      faults_ +=
          "page " + std::to_string(p + 1) + " shows " + std::to_string(count) + " form titles\n";
    }
    titles.push_back(title);
    titleX.push_back(x);
  }
  std::vector<std::vector<Seen>> where;
  for (const Put& put : data_) {
    std::vector<Seen> found = texts[put.value];
    for (Seen& seen : found) seen.x -= titleX[seen.page];
    where.push_back(found);
  }
  CheckData(where, titles);
  for (const Put& put : files_) {
    if (put.firm && texts[put.value].empty()) {
      faults_ +=
          "EndPcust answered 1, but " + put.value + " (" + put.call + ") is on no printed page\n";
    }
  }
  for (const Put& put : shownAny_) {
    for (const Seen& seen : texts[put.value]) {
      if (titles[seen.page] != put.form) {
        faults_ += put.value + " (" + put.call + ") is shown on page " +
                   std::to_string(seen.page + 1) + " of form " + std::to_string(titles[seen.page]) +
                   "\n";
      }
    }
  }
}

// Each value of a closed block or record once, on a page of its own form, at its member's
// place across the page (as far from the form's title as every other value of the member),
// after the values of the blocks and records put before it to that form.
void JobModel::CheckData(const std::vector<std::vector<Seen>>& where,
                         const std::vector<int>& titles) {
  std::map<std::string, int> column;
  std::map<int, std::pair<Seen, int>> last;  // the place and block of a form's last value
  for (size_t i = 0; i < data_.size(); ++i) {
    const Put& put = data_[i];
    const std::string what = put.value + " (" + put.call + ")";
    if (where[i].size() != 1) {
      faults_ += "EndPcust answered 1, but " + what + " is printed " +
                 std::to_string(where[i].size()) + " times\n";
      continue;
    }
    const Seen& seen = where[i].front();
    if (titles[seen.page] != put.form) {
      faults_ += what + " is on page " + std::to_string(seen.page + 1) + " of form " +
                 std::to_string(titles[seen.page]) + "\n";
    }
    const auto [at, first] = column.emplace(put.member, seen.x);
    if (!first && at->second != seen.x) {
      faults_ += what + " is printed " + std::to_string(seen.x) + " from the title, others of " +
                 put.member + " " + std::to_string(at->second) + "\n";
    }
    const auto before = last.find(put.form);
    if (before != last.end()) {
      const auto& [place, scope] = before->second;
      const auto now = std::pair(seen.page, seen.y);
      const auto then = std::pair(place.page, place.y);
      if (scope == put.scope ? now != then : now <= then) {
        faults_ += what + " is not printed after the values put before it\n";
      }
    }
    last[put.form] = {seen, put.scope};
  }
}
