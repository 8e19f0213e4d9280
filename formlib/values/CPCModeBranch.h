#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/number/Decimal.h"

class CPCValControl;

// One condition of an item: member, index (the text in brackets, empty when none), operator
// ("==", "!=", ">", "<"), value (without its quotes) and the string mark ("STRING" when the
// value was quoted).
struct PCCondition {
  std::string member;
  std::string index;
  std::string op;
  std::string value;
  std::string stringMark;
};

// Parses the text after a condition word into member, operator and value. The member is the
// first word; the operators are tried in the order "==", "!=", ">", "<", each looked for
// after the member word and outside double quotes. The value is the span between the first
// and the last double quote (quotes kept) when there are two, else the first word after the
// operator. No operator, or an empty value, gives three empty texts. Always 1.
int ParseCondition(const std::string& text, std::string& member, std::string& op,
                   std::string& value);

// The number an unquoted right side writes, exactly: an optional sign, digits with one
// optional point and an optional exponent ("5", "-0.5", ".5", "5.", "1e3", "2.5E-7"); none for
// any other text. A number beyond every stored value (more than 400 whole digits) stands as
// 10^400, one nearer to zero than every stored value but zero (more than 400 zeros after the
// point) as 10^-401, each with its sign: against a stored value it orders as written.
std::optional<Decimal> WrittenNumber(std::string_view text);

// The condition of one item: "JUNC" on, a first condition and further conditions joined by
// AND or OR. Answers 1 (attribute set 1) when the item is unconditional or the conditions
// hold against the stored values, else 0.
class CPCModeBranch {
 public:
  int GetJunc() const { return junc_; }
  void SetJunc(int junc) { junc_ = junc; }
  // A member text "NAME[INDEX]" splits at "[" (the index ends before the last character); a
  // value in double quotes loses them and gets the string mark.
  void SetFirstCondition(const std::string& member, const std::string& op,
                         const std::string& value);
  void AddCondition(const std::string& member, const std::string& op, const std::string& value,
                    const std::string& connector);
  void SetValControl(CPCValControl* store) { store_ = store; }
  CPCValControl* GetValControl() const { return store_; }

  int IsTrue() const;
  // For a field that shows file members: a condition on the field's own member without an
  // index tests the index being drawn.
  int IsTrueFileMember(const std::string& memberName, int index) const;

  const PCCondition& GetFirst() const { return first_; }
  const std::vector<PCCondition>& GetFurther() const { return further_; }
  const std::vector<std::string>& GetConnectors() const { return connectors_; }

 private:
  static PCCondition MakeCondition(const std::string& member, const std::string& op,
                                   const std::string& value);
  int Evaluate(const PCCondition& condition, const std::string* fileMember, int fileIndex) const;
  int Run(const std::string* fileMember, int fileIndex) const;

  int junc_ = 0;
  PCCondition first_;
  std::vector<PCCondition> further_;
  std::vector<std::string> connectors_;
  CPCValControl* store_ = nullptr;
};
