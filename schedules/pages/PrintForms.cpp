/*
 * Looks up the fixed table of fifteen printed forms by print form number or by schedule code, each
 * with a linear scan, and builds the second line of the small-amount remark from a cost total.
 */
#include "schedules/pages/PrintForms.h"

#include <array>
#include <string>

#include "platform/number/VellNumber.h"
#include "schedules/settings/BepInfoBlock.h"

namespace {

// Each FormNo and each schedule code appears once here, so each lookup has at most one match; some
// form numbers exist only in some editions, such as BK_1604H19 and BK_1608H19.
constexpr std::array<PrintForm, 15> kPrintForms = {{
    {6110, BK_1601, "別表十六（一）"},
    {6118, BK_1601H18, "別表十六（一）"},
    {6119, BK_1601H19, "別表十六（一）"},
    {6210, BK_1602, "別表十六（二）"},
    {6218, BK_1602H18, "別表十六（二）"},
    {6219, BK_1602H19, "別表十六（二）"},
    {6419, BK_1604H19, "別表十六（四）"},
    {6510, BK_1605, "別表十六（五）"},
    {6518, BK_1605H18, "別表十六（五）"},
    {6610, BK_1606, "別表十六（六）"},
    {6618, BK_1606H18, "別表十六（六）"},
    {6619, BK_1606H19, "別表十六（六）"},
    {6718, BK_1607H18, "別表十六（七）"},
    {6719, BK_1607H19, "別表十六（七）"},
    {6819, BK_1608H19, "別表十六（八）"},
}};

}  // namespace

const PrintForm* FindPrintFormByKubun(int32_t beppyouKubun) {
  for (const PrintForm& form : kPrintForms) {
    // The pointer is into the static table, so it stays valid for the whole run.
    if (form.BeppyouKubun == beppyouKubun) return &form;
  }
  return nullptr;
}

const PrintForm* FindPrintForm(int formNo) {
  for (const PrintForm& form : kPrintForms) {
    if (form.FormNo == formNo) return &form;
  }
  return nullptr;
}

// The total sits between the two fixed phrases of this line, which follows kShougakuRemarkUp.
std::string ShougakuRemarkDown(double total) {
  return "の取得価額の合計額は" + CVellNumber(total).GetString(VN_GROUP) +
         "円であり、その明細は別途保管している。";
}
