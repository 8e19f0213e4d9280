#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The printed forms: each form and edition has a print form number (FormNo), which names its
// definition file (<FormNo>.TPT) and chooses what the print path puts besides the lines.
struct PrintForm {
  int FormNo;
  int32_t BeppyouKubun;   // the schedule code whose settings block the form uses
  std::string_view Name;  // the printed form's name, also the print document's name
};

// The print form of a schedule code, or null for a code that names no printed form.
const PrintForm* FindPrintFormByKubun(int32_t beppyouKubun);
// The print form of a FormNo, or null for a number outside the table.
const PrintForm* FindPrintForm(int formNo);

// The remark on the small-amount assets that the straight-line and declining-balance forms
// print (and the export writes) when the client asks for it: its first line, and its second
// line for the total of their costs, written as whole yen grouped with ",".
inline constexpr char kShougakuRemarkUp[] =
    "取得価額30万円未満の減価償却資産について措置法67の8の規定を適用している。"
    "また、適用した減価償却資産";
std::string ShougakuRemarkDown(double total);
