/*
 * Supplies the departments table's statements, error text and progress messages to the shared
 * code-master base.
 */
#include "data/codes/JVBumon.h"

namespace {

constexpr CodeMasterTexts kTexts = {
    "BumonNaibuCode",
    "SELECT * FROM JvBumon WHERE Q7DataKey=%ld",
    true,
    "DELETE FROM JvBumon WHERE Q7DataKey=%ld",
    "DELETE ERROR [JvBumon]",
    "部門情報を読込んでいます。",
    "部門情報を保存しています。",
};

}  // namespace

CJVBumon::CJVBumon() : CJVCodeMaster("JvBumon", 16, 2, 5, kTexts) {}
