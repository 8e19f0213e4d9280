#include <gtest/gtest.h>

#include <random>

#include "platform/text/Cp932.h"
#include "schedules/ScheduleDataSet.h"
#include "schedules/builders/SortKeys.h"

namespace {

// Sorts as the builder does and, beside it, as the form's own definition does: an insertion
// sort by neighbour swaps that builds both keys afresh at every comparison and compares their
// bytes.
class SortProbe : public CJVBeppyou1601H19 {
 public:
  void SortMeisaihyou(int list) override {
    ItemList oracle = m_List[list];
    for (std::size_t p = 1; p < oracle.size(); ++p) {
      for (std::size_t q = p; q > 0 && MakeSortKey(oracle[q - 1]) > MakeSortKey(oracle[q]); --q) {
        std::swap(oracle[q - 1], oracle[q]);
      }
    }
    CJVBeppyou1601H19::SortMeisaihyou(list);
    sorted = m_List[list] == oracle;
    rows = m_List[list].size();
  }
  bool sorted = false;
  std::size_t rows = 0;
};

TEST(BeppyouSort, StableSortOnKeysMadeOnceMatchesTheInsertionSort) {
  ScheduleDataSet s;
  s.Kind("01", "建物");
  s.Kind("A1", "車両");
  s.Kind("ｶﾅ", "半角");  // half-width katakana sorts after letters in CP932 bytes
  std::mt19937 random(7);
  const char* kinds[] = {"01", "A1", "ｶﾅ"};
  const char* dates[] = {"2006-05-01", "2007-03-31", "2007-04-01", "2007-06-01"};
  for (int i = 0; i < 2000; ++i) {
    // Codes in an order unrelated to the kind and the date, so every key part decides.
    const int code = static_cast<int>((i * 7919) % 2000) + 1;
    s.Asset(StrFormat("%04d", code), kinds[random() % 3], 2, 10, dates[random() % 4], 1000);
  }
  s.Settings(2);
  auto data = s.Load();
  for (int dateOrder : {1, 2, 3}) {
    SCOPED_TRACE(dateOrder);
    data->GetHoujinzei()->GetBlockA(BK_1601H19)->OptionA[2] = dateOrder;
    SortProbe probe;
    probe.SetOwner(data.get());
    probe.ReCalcData();
    EXPECT_EQ(probe.rows, 2000u);
    EXPECT_TRUE(probe.sorted);
  }
}

// A closed part orders as its text, by CP932 bytes, whatever closed part follows it: what
// follows decides only between equal texts. Texts that CP932 cannot tell apart (𠮷, 𩸽 and
// "？" are all 0x81 0x48 in CP932, "¥" and "\\" both 0x5C) order by their own bytes and are
// never equal. Texts of NUL and 0x01 bytes, of characters that begin others, of multi-byte and
// half-width characters.
TEST(BeppyouSort, ClosedPartsOrderAsTheirTextsWhateverFollows) {
  const std::string pieces[] = {std::string(1, '\0'),
                                "\x01",
                                "0",
                                "8",
                                "総",
                                "計",
                                "ｷ",
                                "~",
                                "𠮷",
                                "𩸽",
                                "？",
                                "?",
                                "¥",
                                "\\"};
  std::mt19937 random(11);
  auto text = [&] {
    std::string t;
    for (int n = static_cast<int>(random() % 4); n > 0; --n)
      t += pieces[random() % std::size(pieces)];
    return t;
  };
  // CP932 bytes first, then the text's own.
  auto order = [](const std::string& a, const std::string& b) {
    const std::pair<std::string, std::string> x{Utf8ToCp932(a), a}, y{Utf8ToCp932(b), b};
    return (y < x) - (x < y);
  };
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  int alike = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string a = text(), b = text(), afterA = text(), afterB = text();
    std::string keyA, keyB;
    AppendClosedPart(&keyA, a);
    AppendClosedPart(&keyA, afterA);
    AppendClosedPart(&keyB, b);
    AppendClosedPart(&keyB, afterB);
    const int texts = order(a, b);
    alike += a != b && Utf8ToCp932(a) == Utf8ToCp932(b);
    EXPECT_EQ(sign(keyA.compare(keyB)), texts != 0 ? texts : order(afterA, afterB))
        << "[" << a << "][" << afterA << "] against [" << b << "][" << afterB << "]";
  }
  EXPECT_GT(alike, 0);
}

}  // namespace
