#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/date/Calendar.h"
#include "tools/quenby-sample/SampleCells.h"
#include "tools/quenby-sample/SampleClients.h"

namespace {

constexpr Ymd kYearFrom{2012, 4, 1};
constexpr Ymd kYearTo{2013, 3, 31};
constexpr Ymd kFirstAcquisition{1983, 4, 1};  // thirty business years back

// A small generator of our own, so the register is the same on every platform and library.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next() {  // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // A whole number from lo to hi, both included.
  long Between(long lo, long hi) {
    return lo + static_cast<long>(Next() % static_cast<uint64_t>(hi - lo + 1));
  }
  // True with the chance of `percent` in a hundred.
  bool Chance(int percent) { return Between(1, 100) <= percent; }
  // Spread evenly over the magnitudes from lo to hi, so small costs are as common as large.
  double Magnitude(double lo, double hi) {
    const double u = static_cast<double>(Next() >> 11) / 9007199254740992.0;
    return std::floor(std::exp(std::log(lo) + u * (std::log(hi) - std::log(lo))));
  }

 private:
  uint64_t state_;
};

// How the register's assets spread over the kinds: a weight, the useful lives (in months for
// the equal-amount and lease methods), the costs, and the names they go by.
struct KindProfile {
  const char* kind;
  int weight;
  int minLife;
  int maxLife;
  double minCost;
  double maxCost;
  const char* kouzou;
  const char* names[4];
};

const KindProfile kProfiles[] = {
    {"70", 30, 2, 15, 100000, 5000000, "器具備品", {"事務机", "パソコン", "複合機", "書棚"}},
    {"80", 18, 5, 17, 1000000, 200000000, "機械装置", {"旋盤", "プレス機", "溶接機", "搬送装置"}},
    {"50", 10, 2, 6, 500000, 15000000, "車両", {"営業車", "トラック", "フォークリフト", "社用車"}},
    {"10",
     10,
     8,
     18,
     500000,
     50000000,
     "建物附属設備",
     {"空調設備", "電気設備", "給排水設備", "照明設備"}},
    {"60", 8, 2, 8, 100000, 3000000, "工具", {"金型", "治具", "測定工具", "切削工具"}},
    {"20", 6, 7, 40, 300000, 80000000, "構築物", {"舗装", "門扉", "塀", "広告塔"}},
    {"00", 5, 20, 50, 5000000, 500000000, "建物", {"事務所", "工場", "倉庫", "社員寮"}},
    {"A0",
     4,
     5,
     20,
     100000,
     30000000,
     "無形固定資産",
     {"特許権", "実用新案権", "商標権", "意匠権"}},
    {"A1", 3, 3, 5, 300000, 50000000, "ソフトウエア", {"販売管理", "生産管理", "会計", "人事給与"}},
    {"B0", 2, 36, 60, 100000, 10000000, "繰延資産", {"開発費", "負担金", "開業費", "権利金"}},
    {"C0",
     2,
     0,
     0,
     5000000,
     500000000,
     "土地",
     {"工場用地", "事務所敷地", "駐車場用地", "資材置場"}},
    {"E0",
     2,
     36,
     84,
     1000000,
     50000000,
     "リース資産",
     {"工作機械", "複合機", "サーバー", "検査装置"}},
};

const KindProfile& PickKind(Random& random) {
  int total = 0;
  for (const KindProfile& p : kProfiles) total += p.weight;
  long pick = random.Between(1, total);
  for (const KindProfile& p : kProfiles) {
    if ((pick -= p.weight) <= 0) return p;
  }
  return kProfiles[0];
}

Ymd DateOfDay(int64_t dayNumber) {
  int64_t year = 0;
  int month = 0;
  int day = 0;
  calendar::DateOfDayNumber(dayNumber, &year, &month, &day);
  return {static_cast<int>(year), month, day};
}

int64_t DayOf(const Ymd& d) { return calendar::DayNumber(d.year, d.month, d.day); }

// A date from `from` to `to`, both included.
Ymd DateBetween(Random& random, const Ymd& from, const Ymd& to) {
  return DateOfDay(random.Between(DayOf(from), DayOf(to)));
}

int MethodOf(const KindProfile& p, const Ymd& acquired, Random& random) {
  const std::string kind = p.kind;
  if (kind == "C0") return 0;
  if (kind == "A0" || kind == "A1") return 2;
  if (kind == "B0") return random.Chance(90) ? 3 : 6;
  if (kind == "E0") return 5;
  // Buildings bought from April 1998 on are depreciated by the straight-line method only.
  if (kind == "00" && acquired.Number() >= 19980401) return 2;
  return random.Chance(75) ? 1 : 2;
}

void MakeAsset(Random& random, long n, AssetSpec& a) {
  const KindProfile& p = PickKind(random);
  char code[24];
  std::snprintf(code, sizeof(code), "%08ld", n + 1);
  a = AssetSpec{};
  a.code = code;
  a.kind = p.kind;
  a.name = std::string(p.names[random.Between(0, 3)]) + "　" + code;
  a.kouzou = p.kouzou;
  a.acquired = DateBetween(random, kFirstAcquisition, kYearTo);
  a.method = MethodOf(p, a.acquired, random);
  a.life = a.method == 0 ? 0 : static_cast<int>(random.Between(p.minLife, p.maxLife));
  a.cost = random.Magnitude(p.minCost, p.maxCost);
  a.office = random.Chance(60) ? "0001" : "0002";
  static const char* const kDepartments[] = {"01", "02", "03", "04"};
  a.dept = kDepartments[random.Between(0, 3)];
  if (a.method == 6)
    a.extra = Opening(std::floor(a.cost / 2)) + Discretionary(std::floor(a.cost / 5));
  if (a.method == 0) return;
  // A few assets leave the register: in this year, sold or scrapped, or in an earlier one.
  const int fate = static_cast<int>(random.Between(1, 100));
  if (fate <= 3) {
    const Ymd from = a.acquired < kYearFrom ? kYearFrom : a.acquired;
    const bool sold = random.Chance(50);
    a.extra = a.extra + Retired(DateBetween(random, from, kYearTo), sold ? 2 : 1, sold ? 2 : 1,
                                sold ? std::floor(a.cost / 10) : 0);
  } else if (fate <= 5 && a.acquired < Ymd{2011, 4, 1}) {
    a.extra = a.extra + RetiredBefore(DateBetween(random, a.acquired, Ymd{2012, 3, 31}));
  }
}

}  // namespace

ClientSpec SampleLarge() {
  ClientSpec c = SakuraSeikiBase();
  c.databaseName = "SAMPLE_LARGE";
  c.dataKey = 4;
  c.code = "9001";
  c.name = "株式会社おおぞら製作所";
  c.furigana = "オオゾラセイサクショ";
  c.mailAddress = "";
  c.updated = "2013-06-03 09:30:00";
  c.yearFrom = kYearFrom;
  c.yearTo = kYearTo;
  c.settings.push_back({"SisanLength", 8});
  c.regions = {{"13111",
                "大田区",
                {{"XoENEA_Atesaki", "大田都税事務所長"},
                 {"ShichousonCode", "131113"},
                 {"XoENEA_Address1", "東京都大田区平和島五丁目2番8号"},
                 {"XoENEA_SimeiFuri1", "カブシキガイシャオオゾラセイサクショ"},
                 {"XoENEA_Simei1", "株式会社おおぞら製作所"},
                 {"JigyouSyumoku", "一般機械器具製造業"}}}};
  return c;
}

AssetGenerator LargeAssets(long count) {
  auto random = std::make_shared<Random>(20130331);
  auto made = std::make_shared<long>(0);
  return [random, made, count](AssetSpec& next) {
    if (*made >= count) return false;
    MakeAsset(*random, (*made)++, next);
    return true;
  };
}
