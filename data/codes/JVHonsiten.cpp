/*
 * Supplies CJVCodeMaster with the JvHonsiten statements and texts, reads in DataCounter order, and
 * a fixed length of 16.
 */
#include "data/codes/JVHonsiten.h"

namespace {

constexpr CodeMasterTexts kTexts = {
    "HonsitenNaibuCode",
    "SELECT * FROM JvHonsiten WHERE Q7DataKey=%ld",
    true,
    "DELETE FROM JvHonsiten WHERE Q7DataKey=%ld",
    "DELETE ERROR [JvHonsiten]",
    "本支店情報を読込んでいます。",
    "本支店情報を保存しています。",
};

}  // namespace

CJVHonsiten::CJVHonsiten() : CJVCodeMaster("JvHonsiten", 16, 4, 8, kTexts) {}
