/*
 * Holds the year rows of the lump-sum asset totals in two method groups and works out each row's
 * amounts. Read loads the client's rows and keeps those of group 1 or 2. It sorts each group
 * latest year first, appends a placeholder row to each and gives the first row of each group the
 * client's business year. CalcData then takes a row through a fixed order: acquisition sums from
 * the asset table via GetSyutokukakakuGoukei, then months from a date calculator, then limit,
 * charge, excess or shortfall, carry-forwards and end balances. A missing client or needed date
 * calculator raises an error, while a missing asset table gives sums of 0.
 */
#include "data/assets/JVIkkatuGoukei.h"

#include <algorithm>
#include <stdexcept>

#include "calc/Rounding.h"
#include "data/assets/JVIkkatuMeisai.h"
#include "data/client/JVKanyosaki.h"
#include "data/era/JVYMDCalc.h"
#include "data/store/JVDB.h"
#include "data/store/SessionRows.h"
#include "platform/date/DateData.h"
#include "platform/text/Format.h"

namespace {

constexpr int kCorporation = 1;
// Raised whenever a calculation needs m_CalcDate while it is still all zero.
constexpr char kNoCalcDate[] = "計算指定日が設定されていません。";

}  // namespace

CJVIkkatuGoukei::~CJVIkkatuGoukei() { ClearData(); }

CJVIkkatuGoukei::Group& CJVIkkatuGoukei::GroupOf(int group) {
  // The const_cast only removes the const added one step before, because the groups belong to this
  // non-const object.
  return const_cast<Group&>(static_cast<const CJVIkkatuGoukei*>(this)->GroupOf(group));
}

const CJVIkkatuGoukei::Group& CJVIkkatuGoukei::GroupOf(int group) const {
  if (group == 1) return m_Group1;
  if (group == 2) return m_Group2;
  // Any other number throws, so a caller never gets a silent empty group.
  throw std::invalid_argument("CJVIkkatuGoukei: method group must be 1 or 2");
}

const KanyosakiData& CJVIkkatuGoukei::Client() const {
  // Every step that reads the business year or the client's kind goes through here and fails when
  // no client is set.
  if (m_pKanyosaki == nullptr) Throw("KANYOSAKI NOT SET");
  return *m_pKanyosaki->GetData();
}

void CJVIkkatuGoukei::Read() {
  Traced("Read()", [&] {
    // Both groups are emptied first, so a second Read replaces rows instead of adding to them.
    ClearData();
    {
      // TableRows is scoped to this block, so it is destroyed before the rows are sorted.
      TableRows rows(
          *this, m_pDB, "JvIkkatuGoukei",
          StrFormat("SELECT * FROM JvIkkatuGoukei WHERE Q7DataKey=%ld", m_pDB->GetDataKey()));
      CTraxDBARowset* rs = rows.Get();
      for (; rows.HasRow(); rows.Next()) {
        auto row = std::make_unique<IkkatuGoukeiData>();
        // Only stored columns are read. TuikaFlag and the calculated amounts keep their defaults
        // of 0 until CalcData runs.
        row->ShoukyakuHousiki = m_pDB->GetByte(rs, "ShoukyakuHousiki");
        row->NendoFrom = m_pDB->GetDate(rs, "NendoFrom");
        row->NendoTo = m_pDB->GetDate(rs, "NendoTo");
        row->SyutokukakakuInputKubun = m_pDB->GetByte(rs, "SyutokukakakuInputKubun");
        row->SyutokukakakuInput = m_pDB->GetAmount(rs, "SyutokukakakuInput");
        row->ShoukyakuTukisuuInputKubun = m_pDB->GetByte(rs, "ShoukyakuTukisuuInputKubun");
        row->ShoukyakuTukisuuInput = m_pDB->GetLong(rs, "ShoukyakuTukisuuInput");
        row->KisyuMisannyugaku = m_pDB->GetAmount(rs, "KisyuMisannyugaku");
        row->ToukiGendogakuInputKubun = m_pDB->GetByte(rs, "ToukiGendogakuInputKubun");
        row->ToukiGendogakuInput = m_pDB->GetAmount(rs, "ToukiGendogakuInput");
        row->ToukiSannyuugakuInputKubun = m_pDB->GetByte(rs, "ToukiSannyuugakuInputKubun");
        row->ToukiSannyuugakuInput = m_pDB->GetAmount(rs, "ToukiSannyuugakuInput");
        row->Zenkikurikosi = m_pDB->GetAmount(rs, "Zenkikurikosi");
        row->YouninngakuInputKubun = m_pDB->GetByte(rs, "YouninngakuInputKubun");
        row->YouninngakuInput = m_pDB->GetAmount(rs, "YouninngakuInput");
        // A row of neither method group belongs to no schedule and is not kept.
        if (row->ShoukyakuHousiki == 1 || row->ShoukyakuHousiki == 2) {
          // GroupOf throws for other numbers, so only rows of group 1 or 2 reach it.
          GroupOf(row->ShoukyakuHousiki).push_back(std::move(row));
        }
      }
    }
    // Sorting runs before the placeholders are appended, so they are not part of the comparison.
    DataSort(1);
    DataSort(2);
    for (int group : {1, 2}) {
      auto placeholder = std::make_unique<IkkatuGoukeiData>();
      placeholder->TuikaFlag = 1;
      placeholder->ShoukyakuHousiki = group;
      GroupOf(group).push_back(std::move(placeholder));
    }
    // This runs after sorting, so the business year goes to the latest stored row. A group with no
    // stored rows gives it to its placeholder instead.
    _fnAjustTouki();
  });
}

void CJVIkkatuGoukei::_fnAjustTouki() {
  Traced("_fnAjustTouki()", [&] {
    const KanyosakiData& client = Client();
    for (int group : {1, 2}) {
      // front() always has a row here, because Read has just appended a placeholder to each group.
      IkkatuGoukeiData& first = *GroupOf(group).front();
      first.NendoFrom = client.JigyonendoFrom;
      first.NendoTo = client.JigyonendoTo;
    }
  });
}

void CJVIkkatuGoukei::DataSort(int group) {
  Traced("DataSort()", [&] {
    // A row moves ahead of every row it does not have to follow, so rows of one year end up
    // in the reverse of their read order: reversing first keeps that with a stable sort.
    Group& rows = GroupOf(group);
    std::reverse(rows.begin(), rows.end());
    // A placeholder never comes before anything, and any stored row comes before a placeholder.
    // Between stored rows, the later NendoTo.YMD comes first. For example, read order A(2022),
    // B(2023), C(2023) is reversed to C, B, A, which the stable sort keeps as C, B, A.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      return a->TuikaFlag != 1 && (b->TuikaFlag == 1 || a->NendoTo.YMD > b->NendoTo.YMD);
    });
  });
}

int CJVIkkatuGoukei::GetLastIndex(int group) const {
  // After Read this is at least 0, since each group ends in its placeholder. After ClearData it is
  // -1.
  return static_cast<int>(GroupOf(group).size()) - 1;
}

IkkatuGoukeiData* CJVIkkatuGoukei::GetDataPtrFromIndex(int group, int index) const {
  return Traced("GetDataPtrFromIndex()", [&]() -> IkkatuGoukeiData* {
    const Group& rows = GroupOf(group);
    if (index < 0) throw std::invalid_argument("CJVIkkatuGoukei::GetDataPtrFromIndex");
    // An index past the end is not an error, so a caller can walk the rows until it gets null.
    if (index >= static_cast<int>(rows.size())) return nullptr;
    return rows[index].get();
  });
}

int CJVIkkatuGoukei::NendoCheck(const IkkatuGoukeiData* row) const {
  return Traced("NendoCheck()", [&] {
    int from = row->NendoFrom.YMD;
    int to = row->NendoTo.YMD;
    if (from == 0 || to == 0 || from > to) return 14;
    // The start moved on 12 months and back one day is the latest end allowed; for 20230401 that
    // is 20240331, so an end of 20240401 gives 15.
    CDateData yearLater(StrFormat("%08d", from), -1);
    yearLater.AddMonth(12);
    yearLater.DecDay(1);
    if (yearLater.GetYMD() < to) return 15;
    // Only the group's first row may begin after the client's business year begins. A row
    // belonging to neither group is never counted as first.
    bool storedFirst = false;
    if (row->ShoukyakuHousiki == 1 || row->ShoukyakuHousiki == 2) {
      const Group& rows = GroupOf(row->ShoukyakuHousiki);
      storedFirst = !rows.empty() && rows.front().get() == row;
    }
    if (!storedFirst && Client().JigyonendoFrom.YMD < from) return 9;
    return 0;
  });
}

double CJVIkkatuGoukei::GetSyutokukakakuGoukei(int group, const WarekiYMD* from,
                                               const WarekiYMD* to, int kind) {
  return Traced("GetSyutokukakakuGoukei()", [&] {
    // Without an asset table there is nothing to sum.
    if (m_pIkkatuMeisai == nullptr) return 0.0;
    CJVIkkatuMeisai& assets = *m_pIkkatuMeisai;
    const int count = assets.GetDataCount();
    // Every acquisition date is completed here first, so the sum never rests on what
    // earlier calls happened to leave in the assets.
    std::vector<char> counts(count);
    // KasanJyouken completes each date and says whether the asset counts (acquired from
    // establishment up to the end of the business year). Its answer is kept per asset for both
    // passes below.
    for (int i = 0; i < count; ++i) counts[i] = assets.KasanJyouken(assets.GetDataFromIndex(i));
    auto amount = [kind](const IkkatuMeisaiData& d) {
      return kind == 1 ? d.SyutokukakakuKeisan : d.Syutokukakaku;
    };
    double sum = 0.0;
    if (from != nullptr && to != nullptr) {
      for (int i = 0; i < count; ++i) {
        const IkkatuMeisaiData& d = *assets.GetDataFromIndex(i);
        if (d.ShoukyakuHousiki != group || !counts[i]) continue;
        // The check sits inside the loop, so a missing calculation date raises only once a counted
        // asset of the group is met.
        if (m_CalcDate.YMD == 0) Throw(kNoCalcDate);
        int acquired = d.SyutokuNengappi.YMD;
        // Both ends of the range are inclusive. An asset acquired after the calculation date is
        // left out even when it falls within the range.
        if (acquired <= m_CalcDate.YMD && from->YMD <= acquired && acquired <= to->YMD) {
          sum += amount(d);
        }
      }
      return sum;
    }
    // The remainder of the group: assets in none of its stored year rows.
    const Group& rows = GroupOf(group);
    // Every asset of either group starts as unassigned. Any stored row whose years cover its date
    // then clears the flag, so MiwariateFlag is rewritten on all assets.
    for (int i = 0; i < count; ++i) assets.GetDataFromIndex(i)->MiwariateFlag = 1;
    // r + 1 < size skips the last row, which after Read is the placeholder, and it cannot
    // underflow on an empty group.
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
      for (int i = 0; i < count; ++i) {
        IkkatuMeisaiData& d = *assets.GetDataFromIndex(i);
        int acquired = d.SyutokuNengappi.YMD;
        if (rows[r]->NendoFrom.YMD <= acquired && acquired <= rows[r]->NendoTo.YMD) {
          d.MiwariateFlag = 0;
        }
      }
    }
    for (int i = 0; i < count; ++i) {
      const IkkatuMeisaiData& d = *assets.GetDataFromIndex(i);
      // Unlike the ranged sum, this one does not check the calculation date.
      if (d.MiwariateFlag == 1 && counts[i] && d.ShoukyakuHousiki == group) sum += amount(d);
    }
    return sum;
  });
}

void CJVIkkatuGoukei::CalcData(int group, IkkatuGoukeiData* row, int acquisitionFlag,
                               int monthsFlag, const WarekiYMD* from, const WarekiYMD* to) {
  Traced("CalcData()", [&] {
    if (row == nullptr) Throw("IKKATUGOUKEI NULL POINTER");
    // A row whose dates fail NendoCheck is left untouched. A row with no start date, such as the
    // placeholder, is still computed.
    if (row->NendoFrom.YMD != 0 && NendoCheck(row) != 0) return;
    const KanyosakiData& client = Client();
    const bool ranged = from != nullptr && to != nullptr;
    const int start = from != nullptr ? from->YMD : client.JigyonendoFrom.YMD;
    // Example: with a business year from 20240401, a row from 20240401 is current and a row from
    // 20230401 is not. A placeholder with no start date is never current unless start is 0.
    const bool currentYear = start <= row->NendoFrom.YMD;

    if (acquisitionFlag == 1) {
      // The sums are zeroed first, so they stay 0 if the summing throws.
      row->SyutokukakakuGoukei = 0.0;
      row->SyutokukakakuKeisanGoukei = 0.0;
      // The placeholder sums the assets outside every stored row; any other row sums the assets
      // acquired within its own years.
      const WarekiYMD* rangeFrom = row->TuikaFlag == 1 ? nullptr : &row->NendoFrom;
      const WarekiYMD* rangeTo = row->TuikaFlag == 1 ? nullptr : &row->NendoTo;
      row->SyutokukakakuGoukei = GetSyutokukakakuGoukei(group, rangeFrom, rangeTo, 0);
      row->SyutokukakakuKeisanGoukei = GetSyutokukakakuGoukei(group, rangeFrom, rangeTo, 1);
    }

    if (monthsFlag == 1) {
      CJVYMDCalc rangeCalc;
      const CJVYMDCalc* calc = m_pYMDCalc;
      if (ranged) {
        // With a range, a calculator is set up for that range from the client's establishment and
        // interim dates. Otherwise the data set's calculator must be set.
        rangeCalc.SetNendoData(*from, *to, client.SeturituYMD, client.CyuukannYMD);
        calc = &rangeCalc;
      }
      if (calc == nullptr) Throw("YMDCALC NOT SET");
      if (row->ShoukyakuTukisuuInputKubun != 0) {
        // An entered month count wins over any computed one.
        row->ShoukyakuTukisuu = row->ShoukyakuTukisuuInput;
      } else if (client.HojinKojinKubun == kCorporation && currentYear) {
        // A corporation's current-year row counts the whole business year, or the range. Any other
        // row counts up to the calculation date when no range is given.
        row->ShoukyakuTukisuu =
            ranged ? calc->CalcYMDTukisuu(from, to)
                   : calc->CalcYMDTukisuu(&client.JigyonendoFrom, &client.JigyonendoTo);
      } else {
        // The calculation date is required here even when a range is given and the date is not
        // used.
        if (m_CalcDate.YMD == 0) Throw(kNoCalcDate);
        row->ShoukyakuTukisuu = ranged ? calc->CalcYMDTukisuu(from, to)
                                       : calc->CalcYMDTukisuu(&client.JigyonendoFrom, &m_CalcDate);
      }
    }

    if (row->ToukiGendogakuInputKubun == 1) {
      row->ToukiGendogaku = row->ToukiGendogakuInput;
    } else {
      // Limit = months × cost after business use ÷ 36. For example, 12 months and 360,000 give
      // 120,000 before rounding.
      double limit = row->ShoukyakuTukisuu * row->SyutokukakakuKeisanGoukei / 36;
      // The rounding mode follows the client's setting for fractions.
      int flag = m_Rounding.ChangeBcdMode(client.HasuuSyoukyaku);
      row->ToukiGendogaku = RoundAmount(limit, flag);
      if (client.IkkatuAutoCalc == 1) {
        // A remainder of at most 2 yen is taken into this year.
        double remaining = group == 1 ? row->KisyuMisannyugaku : row->Zenkikurikosi;
        double gap = remaining - row->ToukiGendogaku;
        if (gap > 0 && gap <= 2) row->ToukiGendogaku = remaining;
      }
    }
    // These caps apply to entered limits too. The limit never exceeds the year's cost, and for an
    // earlier year of group 1 it never exceeds the opening balance.
    row->ToukiGendogaku = std::min(row->ToukiGendogaku, row->SyutokukakakuKeisanGoukei);
    if (group == 1 && !currentYear) {
      row->ToukiGendogaku = std::min(row->ToukiGendogaku, row->KisyuMisannyugaku);
    }

    if (row->ToukiSannyuugakuInputKubun == 1) {
      row->ToukiSannyuugaku = row->ToukiSannyuugakuInput;
    } else if (group == 1) {
      // Group 1 charges exactly the limit unless a charge is entered.
      row->ToukiSannyuugaku = row->ToukiGendogaku;
    } else {
      // Group 2 charges the whole cost in the current year and nothing in earlier years.
      row->ToukiSannyuugaku = currentYear ? row->SyutokukakakuKeisanGoukei : 0.0;
    }
    row->ChoukaFusokugaku = row->ToukiSannyuugaku - row->ToukiGendogaku;

    if (row->YouninngakuInputKubun == 1) {
      row->Youninngaku = row->YouninngakuInput;
    } else {
      // The excess carried in that is used this year equals the shortfall, capped by what was
      // carried in. For example, a shortfall of 30,000 with 50,000 carried in gives 30,000.
      double shortfall = row->ChoukaFusokugaku <= 0 ? -row->ChoukaFusokugaku : 0.0;
      row->Youninngaku = std::min(row->Zenkikurikosi, shortfall);
    }
    double excess = row->ChoukaFusokugaku >= 0 ? row->ChoukaFusokugaku : 0.0;
    // For example, 50,000 carried in + 0 excess − 30,000 used = 20,000 carried to next year.
    row->Yokukikurikosi = row->Zenkikurikosi + excess - row->Youninngaku;

    // In the current year the charge is the whole running total and the rest of the cost remains.
    // In an earlier year the opening balance is reduced, and the running total adds what was
    // charged before.
    if (currentYear) {
      row->SannyuuRuikeigaku = row->ToukiSannyuugaku;
      row->KimatuMisannyugaku = row->SyutokukakakuKeisanGoukei - row->ToukiSannyuugaku;
    } else {
      row->KimatuMisannyugaku = row->KisyuMisannyugaku - row->ToukiSannyuugaku;
      row->SannyuuRuikeigaku =
          row->SyutokukakakuKeisanGoukei - row->KisyuMisannyugaku + row->ToukiSannyuugaku;
    }
    row->KurikosiSasihikigaku = row->SyutokukakakuKeisanGoukei - row->Yokukikurikosi;
  });
}

void CJVIkkatuGoukei::ClearData() {
  Traced("ClearData()", [&] {
    // The rows are owned through unique_ptr, so clearing frees them and any pointer from
    // GetDataPtrFromIndex is no longer valid.
    m_Group1.clear();
    m_Group2.clear();
  });
}
