// The job's puts: typed values into the value store (which the conditions read) and the
// current form, or, in print type 3, also the texts of the data file's entries.
#include <algorithm>
#include <cstdio>
#include <type_traits>

#include "formlib/forms/CPCCustForm.h"
#include "formlib/job/ApiText.h"
#include "formlib/job/CPCCust.h"
#include "formlib/job/JobGuard.h"
#include "formlib/values/FloatDecimal.h"
#include "platform/text/Cp932.h"

namespace {

// The text of a value in the data file: "%s", "%d" or "%f" by its type.
std::string EntryText(const char* value) { return ApiText(value); }
std::string EntryText(short value) { return std::to_string(value); }
std::string EntryText(int value) { return std::to_string(value); }
std::string EntryText(long value) { return std::to_string(value); }
std::string EntryText(double value) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%f", value);
  return buffer;
}
// A float as the decimal it stands for, as the print shows it: 123456.78f is 123456.780000,
// not the 123456.781250 of its binary value.
std::string EntryText(float value) { return EntryText(FloatDecimal(value)); }

// Whether the data file can hold the name and the value as they were put: its texts are
// CP932, and a character written as "？" would not read back.
bool InCp932(const char* text) {
  std::string bytes;
  return text == nullptr || AppendCp932(bytes, text);
}
template <class T>
bool InCp932(const char* name, T value) {
  if constexpr (std::is_same_v<T, const char*>) {
    return InCp932(name) && InCp932(value);
  } else {
    return InCp932(name);
  }
}

// The typed value as the store and the forms take it.
std::string Typed(const char* value) { return ApiText(value); }
template <class T>
T Typed(T value) {
  return value;
}

}  // namespace

int CPCCust::AfterPut(int status) {
  if (status != 1) return status;
  if (doc_ && doc_->IsAbort() != 0) return Keep(3);
  return 1;
}

template <class T>
int CPCCust::PutDataOf(const char* name, T value) {
  if (!started_) return Refuse();
  if (!store_ || current_ == nullptr) return 13;
  if (printType_ == 3 && !InCp932(name, value)) return Keep(5);
  const std::string member = ApiText(name);
  const auto typed = Typed(value);
  // The conditions read the typed values, in the data file's print type too.
  store_->PutBlockMember(member, typed);
  if (printType_ == 3) {
    store_->PutBlockMemberData(member, EntryText(value));
    return 1;
  }
  return AfterPut(Keep(current_->PutData(member, typed)));
}

template <class T>
int CPCCust::PutFileMemberOf(const char* name, T value, int index) {
  // The page number is put while the remaining FIX forms print after the job has ended.
  const bool open = started_ || (std::is_same_v<T, int> && printingFix_);
  if (!open || inBlock_ || inRecord_ || !store_) return Refuse();
  if (result_ != 1) return result_;
  if (printType_ == 3 && !InCp932(name, value)) return Keep(5);
  const std::string member = ApiText(name);
  store_->PutFileMember(member, Typed(value), index);
  if (printType_ == 3) {
    store_->PutFileMemberData(member, EntryText(value));
    return 1;
  }
  return AfterPut(1);
}

template <class T>
int CPCCust::PutJuncMemberOf(const char* name, T value) {
  if (!started_ || inBlock_ || inRecord_ || !store_) return Refuse();
  if (printType_ == 3 && !InCp932(name, value)) return Keep(5);
  const std::string member = ApiText(name);
  store_->PutJuncMember(member, Typed(value));
  if (printType_ == 3) {
    store_->PutJuncMemberData(member, EntryText(value));
    return 1;
  }
  return AfterPut(1);
}

void CPCCust::Unprinted(const char* name) {
  std::string member = ApiText(name);
  if (std::ranges::find(unprinted_, member) == unprinted_.end()) {
    unprinted_.push_back(std::move(member));
  }
}

void CPCCust::AddOutPage(const CPCCustForm& form) {
  ++printedPages_;
  std::erase_if(unprinted_, [&](const std::string& name) { return form.ShowsFileMember(name); });
}

// The job's own put of the page number.
template int CPCCust::PutFileMemberOf<int>(const char* name, int value, int index);

// The caller's puts. A file member put after a page break or the last page is new content for
// the form: the end of the job prints the form as it prints one that was not broken, and a
// FIX form that it would not print again.
#define VELLFORM_PUTS(T)                                             \
  int CPCCust::PutData(const char* name, T value) {                  \
    return Guard([&] { return PutDataOf(name, value); });            \
  }                                                                  \
  int CPCCust::PutFileMember(const char* name, T value, int index) { \
    return Guard([&] {                                               \
      const int status = PutFileMemberOf(name, value, index);        \
      if (status == 1) pageBroken_ = false, Unprinted(name);         \
      return status;                                                 \
    });                                                              \
  }                                                                  \
  int CPCCust::PutJuncMember(const char* name, T value) {            \
    return Guard([&] { return PutJuncMemberOf(name, value); });      \
  }
VELLFORM_PUTS(const char*)
VELLFORM_PUTS(short)
VELLFORM_PUTS(int)
VELLFORM_PUTS(long)
VELLFORM_PUTS(float)
VELLFORM_PUTS(double)
#undef VELLFORM_PUTS

void CPCCust::ClearFileMember(const char* name, int index) {
  Guard([&] {
    if (store_) store_->ClearFileMember(ApiText(name), index);
    return 1;
  });
}

void CPCCust::DeleteFileMember(const char* name) {
  Guard([&] {
    if (store_) store_->DeleteFileMember(ApiText(name));
    return 1;
  });
}
