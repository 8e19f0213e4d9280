/*
 * Resets the filter dialog's two condition sets and readies the business-database conditions for a
 * search, dropping text conditions that have no text.
 */
#include "app/select/FilterData.h"

namespace {

COleDateTime ZeroDate() { return COleDateTime(0.0); }

}  // namespace

void GetDefaultFilter(FilterClientConditions& c) {
  c.KomonsakiKubun = 0;
  c.KomonsakiItem = 0;
  c.KomonsakiText.clear();
  c.NendoKubun = 0;
  c.NendoFrom = WarekiYMD{0, 4, 0, 0, 0};
  c.NendoTo = WarekiYMD{0, 4, 0, 0, 0};
  c.HojinKojin = 0;
  c.FilterString.clear();
  c.CommentKubun = 0;
  c.CommentText.clear();
  c.CarryingOutKubun = 0;
  // -1 means no completion condition, unlike 0, which matches completion 0.
  c.CompletionKubun = -1;
  c.ReadOnlyKubun = 0;
  c.KibOnly = 0;
  c.ServerName.clear();
  c.DatabaseName.clear();
  c.DataName.clear();
}

void GetDefaultKibFilter(FilterDbConditions& c) {
  c.KanyoKaishiKubun = 0;
  c.KanyoKaishiDate = ZeroDate();
  c.KanyoShuuryouKubun = 0;
  c.KanyoShuuryouDate = ZeroDate();
  c.Yobi1Kubun = 0;
  c.Yobi1Text.clear();
  c.Yobi2Kubun = 0;
  c.Yobi2Text.clear();
  c.Yobi3Kubun = 0;
  c.Yobi3Text.clear();
  c.BikouKubun = 0;
  c.BikouText.clear();
  c.Reserved5 = 0;
  c.Reserved6 = ZeroDate();
}

// The conditions arrive by value, so the references below point into this copy; the reset kinds
// come back in the result, not in the caller's conditions.
KibSearch PrepareKibSearch(FilterDbConditions c, int kibOnly) {
  struct TextCondition {
    int& kind;
    const std::string& text;
  } texts[] = {{c.Yobi1Kubun, c.Yobi1Text},
               {c.Yobi2Kubun, c.Yobi2Text},
               {c.Yobi3Kubun, c.Yobi3Text},
               {c.BikouKubun, c.BikouText}};
  bool needed = c.KanyoKaishiKubun != 0 || c.KanyoShuuryouKubun != 0 || kibOnly == 1;
  for (TextCondition& t : texts) {
    // Example: Yobi2 with kind 2 and an empty text becomes 0, while kind 1 stays without text. Any
    // remaining kind, a date kind or kibOnly 1 makes a search needed.
    if (t.text.empty() && t.kind != 1) t.kind = 0;
    needed = needed || t.kind != 0;
  }
  return {c, needed};
}
