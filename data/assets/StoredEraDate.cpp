#include "data/assets/StoredEraDate.h"

#include "data/base/JVException.h"
#include "platform/datastore/DataStore.h"
#include "platform/text/Format.h"

void CheckStoredEraDate(const CTraxDBARowset& rowset, const std::string& asset,
                        const std::string& column, const WarekiYMD& date) {
  if (date.Gengou >= 1 && date.Gengou <= 4) return;
  if (date.Gengou == 0 && date.YY == 0 && date.MM == 0 && date.DD == 0) return;
  CJVException e;
  e.SetMessage(
      StrFormat("[%s] READ ERROR: asset %s, %s era %d year %d month %d day %d: the era "
                "code is not 1 to 4",
                rowset.Table().c_str(), asset.c_str(), column.c_str(), date.Gengou, date.YY,
                date.MM, date.DD));
  throw e;
}
