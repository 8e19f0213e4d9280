/*
 * Supplies CJVCodeMaster with the JvGensonGroup statements and texts and a fixed length of 20.
 */
#include "data/codes/JVGensonGroup.h"

namespace {

constexpr CodeMasterTexts kTexts = {
    "GensonGroupNaibuCode",
    "SELECT * FROM JvGensonGroup WHERE Q7DataKey=%ld",
    false,
    "DELETE FROM JvGensonGroup WHERE Q7DataKey=%ld",
    "DELETE ERROR [JvGensonGroup]",
    "減損グループ情報を読込んでいます。",
    "減損グループ情報を保存しています。",
};

}  // namespace

CJVGensonGroup::CJVGensonGroup() : CJVCodeMaster("JvGensonGroup", 20, 2, 5, kTexts) {}

void CJVGensonGroup::Reset() {
  ClearData();
  // After ClearData, so an empty table starts at code length 2.
  SetCodeLength(GetLowerBound());
}
