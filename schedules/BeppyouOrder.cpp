/*
 * Picks the Schedule 16 builders of a data set by edition year and works that year out from the
 * client's dates. EditionBeppyou compares the year with 18 to choose a builder list. AllBeppyou
 * joins the lists of years 17, 18 and 19, giving 4 + 5 + 6 = 15 builders, in that order. The
 * one-argument DataEditionYear reads CalcKessannKubun from the schedule settings and passes it on.
 */
#include "schedules/BeppyouOrder.h"

#include "data/JVData.h"
#include "data/client/JVKanyosaki.h"
#include "data/era/EditionYear.h"
#include "schedules/JVBeppyou.h"
#include "schedules/settings/JVHoujinzei.h"

std::vector<CJVBeppyou*> EditionBeppyou(const CJVData& d, int editionYear) {
  // Any year below 18 lands here, so 17 stands for every earlier edition.
  if (editionYear < 18) {
    return {d.GetBeppyou1601(), d.GetBeppyou1602(), d.GetBeppyou1605(), d.GetBeppyou1606()};
  }
  if (editionYear == 18) {
    return {d.GetBeppyou1601H18(), d.GetBeppyou1602H18(), d.GetBeppyou1605H18(),
            d.GetBeppyou1606H18(), d.GetBeppyou1607H18()};
  }
  return {d.GetBeppyou1601H19(), d.GetBeppyou1602H19(), d.GetBeppyou1604H19(),
          d.GetBeppyou1606H19(), d.GetBeppyou1607H19(), d.GetBeppyou1608H19()};
}

std::vector<CJVBeppyou*> AllBeppyou(const CJVData& data) {
  std::vector<CJVBeppyou*> all;
  for (int edition : {17, 18, 19}) {
    for (CJVBeppyou* builder : EditionBeppyou(data, edition)) all.push_back(builder);
  }
  return all;
}

int DataEditionYear(const CJVData& data) {
  return DataEditionYear(data, data.GetHoujinzei()->GetJyouken()->CalcKessannKubun);
}

int DataEditionYear(const CJVData& data, int calcKessannKubun) {
  const KanyosakiData* client = data.GetKanyosaki()->GetData();
  return EditionYear(client->JigyonendoTo, client->CyuukannYMD, calcKessannKubun);
}
