#include "formlib/fields/CPCFieldChar.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "formlib/values/FloatDecimal.h"
#include "platform/number/BCD.h"

CPCFieldChar::CPCFieldChar() {
  // Set 2 starts with no text cells: a set that a false condition never filled prints empty.
  sets_.set2.lines = 0;
  sets_.set2.columns = 0;
}

void CPCFieldChar::SetArray(int count, int set) {
  sets_.Of(set).array = count;
  if (count > 0 && values_.size() < static_cast<size_t>(count)) {
    values_.assign(static_cast<size_t>(count), std::string());
  }
}

void CPCFieldChar::SetFieldSize(CSize size, int set) {
  sets_.Of(set).columns = size.cx;
  sets_.Of(set).lines = size.cy;
}

CSize CPCFieldChar::GetFieldSize(int set) const {
  return CSize{sets_.Of(set).columns, sets_.Of(set).lines};
}

int WithinFieldReach(long long value) {
  return static_cast<int>(std::clamp(value, -kFieldReach, kFieldReach));
}

void CPCFieldChar::SetFieldPos(const CPrnPos& pos, const CPrnSize& size, int set) {
  PCFieldValues& v = sets_.Of(set);
  v.x = WithinFieldReach(pos.GetX(PRN_POS_HIMETRIC));
  v.y = WithinFieldReach(pos.GetY(PRN_POS_HIMETRIC));
  v.width = WithinFieldReach(size.GetX(PRN_POS_HIMETRIC));
  v.height = WithinFieldReach(size.GetY(PRN_POS_HIMETRIC));
}

int CPCFieldChar::GetFieldPos(CPrnPos* pos, CPrnSize* size, int set) const {
  const PCFieldValues& v = sets_.Of(set);
  if (pos != nullptr) pos->PutPos(v.x, v.y, PRN_POS_HIMETRIC);
  if (size != nullptr) size->PutSize(v.width, v.height, PRN_POS_HIMETRIC);
  return 1;
}

std::string FieldNumberText(double value) {
  // NaN and the infinities hold no figure: their text is no number, so a number field prints
  // its ERROR text for them, never a 0 they are not.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  BCD number;
  number = value;
  return number.GetString(8, -1, -1, -1, 0);
}

// A float writes the decimal it stands for, as its caller wrote it: widened as it is, 0.29f
// would write 0.28999999 and a field of two decimals print 0.28.
std::string FieldNumberText(float value) { return FieldNumberText(FloatDecimal(value)); }

// Whole numbers are written exactly: through a double a long above 2^53 would lose digits.
std::string FieldNumberText(long long value) { return std::to_string(value); }

int CPCFieldChar::PutRecordMemberData(const std::string& value) {
  values_.assign(1, value);
  lastIndex_ = 1;
  return 1;
}
int CPCFieldChar::PutRecordMemberData(short value) {
  return PutRecordMemberData(FieldNumberText(static_cast<long long>(value)));
}
int CPCFieldChar::PutRecordMemberData(int value) {
  return PutRecordMemberData(FieldNumberText(static_cast<long long>(value)));
}
int CPCFieldChar::PutRecordMemberData(long value) {
  return PutRecordMemberData(FieldNumberText(static_cast<long long>(value)));
}
int CPCFieldChar::PutRecordMemberData(float value) {
  return PutRecordMemberData(FieldNumberText(value));
}
int CPCFieldChar::PutRecordMemberData(double value) {
  return PutRecordMemberData(FieldNumberText(value));
}

int CPCFieldChar::PutFileMemberData(const std::string& value, int index) {
  // File members never print the SAME text.
  sets_.set1.format.SetSame("PRN_OFF");
  sets_.set2.format.SetSame("PRN_OFF");
  if (index < 1) return 1;
  // A place beyond every array count never prints; storing it would only grow the list.
  if (index > std::max(sets_.set1.array, sets_.set2.array)) return 1;
  if (values_.size() < static_cast<size_t>(index)) {
    values_.resize(static_cast<size_t>(index));
    if (previous_.size() < values_.size()) previous_.resize(values_.size());
    previous_[static_cast<size_t>(index) - 1].clear();
  }
  values_[static_cast<size_t>(index) - 1] = value;
  lastIndex_ = index;
  return 1;
}
int CPCFieldChar::PutFileMemberData(short value, int index) {
  return PutFileMemberData(FieldNumberText(static_cast<long long>(value)), index);
}
int CPCFieldChar::PutFileMemberData(int value, int index) {
  return PutFileMemberData(FieldNumberText(static_cast<long long>(value)), index);
}
int CPCFieldChar::PutFileMemberData(long value, int index) {
  return PutFileMemberData(FieldNumberText(static_cast<long long>(value)), index);
}
int CPCFieldChar::PutFileMemberData(float value, int index) {
  return PutFileMemberData(FieldNumberText(value), index);
}
int CPCFieldChar::PutFileMemberData(double value, int index) {
  return PutFileMemberData(FieldNumberText(value), index);
}

void CPCFieldChar::ClearMemberData(int place) {
  if (place < 0 || static_cast<size_t>(place) >= values_.size()) {
    throw std::invalid_argument("place outside the field's values");
  }
  if (previous_.size() < values_.size()) previous_.resize(values_.size());
  previous_[static_cast<size_t>(place)] = values_[static_cast<size_t>(place)];
  values_[static_cast<size_t>(place)].clear();
}

void CPCFieldChar::DeleteMemberData() {
  if (previous_.empty()) previous_.resize(1);
  previous_[0] = values_.empty() ? std::string() : values_[0];
  values_.clear();
}
