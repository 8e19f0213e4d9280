/*
 * Checks the item definition tables of each schedule form and the item lists of the line builders
 * that fill them. For each form, the definitions must have the expected count, distinct codes and
 * fixed display and print flags, and only the listed codes may be hidden on totals or placed in
 * block 2. Each output form object must return a table of its own size, and registering a code
 * again must overwrite its definition where it stands. The line-builder cases check item counts
 * and the text and int types, and the final checks name the codes where builders and definitions
 * differ.
 */
#include <gtest/gtest.h>

#include <set>

#include "schedules/pages/JVOutPutForms.h"
#include "schedules/pages/LineBuilders.h"

namespace {

// count is both the expected table size and the expected number of distinct codes. notOnTotals
// holds the codes whose GoukeiHyoujiFlag is 0, and block2 the codes whose BlockNo is 2.
TEST(ItemDefs, CountsAndFlagsOfEachForm) {
  struct Case {
    const char* form;
    std::span<const PRItemDef> defs;
    std::size_t count;
    std::set<int32_t> notOnTotals;
    std::set<int32_t> block2;
  };
  const Case cases[] = {
      {"16(1)",
       ItemDefs1601(),
       45,
       {10007000, 10008000, 10019000, 10020000, 10020100, 10020200, 10020400, 10022000, 10025000,
        10026000, 10027000, 10029000, 10030000, 10031000},
       {}},
      {"16(2)",
       ItemDefs1602(),
       48,
       {10007000, 10008100, 10020200, 10020400, 10022000, 10023000, 10023200, 10025000, 10028000,
        10029000, 10030000, 10032000, 10033000, 10034000},
       {}},
      // The H19 forms (1), (2) and (4) register the code their lines make beside the one
      // they do not make (10077000, 10084000, 10020400), with its flags.
      {"16(1) H19",
       ItemDefs1601H19(),
       55,
       {10007000, 10053000, 10008000, 10019000, 10060000, 10061000, 10063000, 10067000, 10077000,
        10069000, 10070000, 10072000, 10029000, 10030000, 10031000},
       {}},
      {"16(2) H19",
       ItemDefs1602H19(),
       62,
       {10007000, 10056000, 10008100, 10022000, 10017000, 10057000, 10060000, 10061000,
        10063000, 10067000, 10084000, 10068000, 10069000, 10070000, 10073000, 10075000,
        10076000, 10077000, 10079000, 10028000, 10029000, 10034000, 10036000},
       {}},
      {"16(4) H19",
       ItemDefs1604H19(),
       38,
       {10007000, 10053000, 10008000, 10017000, 10020200, 10075000, 10030000, 10031000, 10032000,
        10020400, 10033000, 10035000},
       {}},
      {"two lists",
       ItemDefsKurinobe(),
       21,
       {10006000, 10007000, 10011000, 10012000, 10021000},
       {10020000, 10020500, 10021000, 10022000, 10023000, 10024000, 10025000}},
      {"lump-sum", ItemDefsIkkatu(), 12, {10006200, 10008200}, {}},
      {"small-amount",
       ItemDefsShougaku(),
       15,
       {10005000, 10006000, 10008000, 10006200, 10008200},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(c.defs.size(), c.count);
    std::set<int32_t> codes, notOnTotals, block2;
    for (const PRItemDef& d : c.defs) {
      codes.insert(d.ItemCode);
      // Every definition, whatever the form, is shown and printed and has TextMapFlag 0.
      EXPECT_EQ(d.HyoujiFlag, 1);
      EXPECT_EQ(d.InsatuFlag, 1);
      EXPECT_EQ(d.TextMapFlag, 0);
      if (d.GoukeiHyoujiFlag == 0) notOnTotals.insert(d.ItemCode);
      if (d.BlockNo == 2) block2.insert(d.ItemCode);
    }
    // Together with the size check above, equal counts rule out any code being registered twice.
    EXPECT_EQ(codes.size(), c.count);  // no code twice
    EXPECT_EQ(notOnTotals, c.notOnTotals);
    EXPECT_EQ(block2, c.block2);
  }
  // The registration order of 16(1) H19 puts 10076000 between its two runs.
  const auto defs = ItemDefs1601H19();
  // Index 26 falls inside the run 10065000 to 10066000, which is why 10076000 sits between two
  // runs.
  EXPECT_EQ(defs[25].ItemCode, 10065000);
  EXPECT_EQ(defs[26].ItemCode, 10076000);
  EXPECT_EQ(defs[27].ItemCode, 10066000);
}

TEST(ItemDefs, EachFormCarriesItsOwnList) {
  // The expected sizes are the same counts as the matching tables in the first test; 16(7) has 15
  // definitions, while its line builder makes 13 items.
  const std::pair<std::unique_ptr<CJVOutPutB60S6XXX>, std::size_t> forms[] = {
      {std::make_unique<CJVOutPutB60S1610H18>(), 45},
      {std::make_unique<CJVOutPutB60S1620H18>(), 48},
      {std::make_unique<CJVOutPutB60S1620H19>(), 62},
      {std::make_unique<CJVOutPutB60S1660H19>(), 21},
      {std::make_unique<CJVOutPutB60S1670H19>(), 15},  // with the kind, structure and detail
      {std::make_unique<CJVOutPutB60S1680H19>(), 12},
  };
  for (const auto& [form, count] : forms) {
    EXPECT_EQ(form->GetFormItemDefs().size(), count) << form->GetRuntimeClassName();
  }
}

TEST(ItemDefs, ASecondRegistrationReplacesTheFirstInPlace) {
  CJVOutPut page;
  page.AddItem(10005000, 1, 1, 1, 0, 1);
  page.AddItem(10006000, 1, 1, 1, 0, 1);
  // The repeat of 10005000 keeps index 0 and takes all its flags from this later call, so the list
  // still holds two items.
  page.AddItem(10005000, 0, 1, 0, 1, 2);
  ASSERT_EQ(page.GetItemDefs().size(), 2u);
  const PRItemDef& first = page.GetItemDefs()[0];
  EXPECT_EQ(first.ItemCode, 10005000);
  EXPECT_EQ(first.GoukeiHyoujiFlag, 0);
  EXPECT_EQ(first.InsatuFlag, 0);
  EXPECT_EQ(first.TextMapFlag, 1);
  EXPECT_EQ(first.BlockNo, 2);
  EXPECT_EQ(page.GetItemDefs()[1].ItemCode, 10006000);
}

// The items each line builder makes, with their types as the rows hold them.
TEST(LineBuilders, ItemsAndTheirTypes) {
  // Codes of any other DataType fall in neither set, so only the text and int codes are pinned
  // down.
  struct Case {
    const char* builder;
    const LineBuilder& lines;
    std::size_t count;
    std::set<int32_t> texts;
    std::set<int32_t> ints;
  };
  const Case cases[] = {
      {"16(1)",
       Lines1601(),
       45,
       {10005000, 10006000, 10007000, 10008000, 10020000, 10020100, 10022000, 10025000, 10026000,
        10027000, 10029000, 10030000, 10031000},
       {10019000, 10020200, 10020400}},
      {"16(2)",
       Lines1602(),
       46,
       {10005000, 10006000, 10007000, 10008100, 10023000, 10023200, 10025000, 10028000, 10029000,
        10030000, 10032000, 10033000, 10034000},
       {10022000}},
      {"16(1) H19",
       Lines1601H19(),
       54,
       {10005000, 10006000, 10007000, 10053000, 10008000, 10060000, 10061000, 10063000, 10076000,
        10077000, 10069000, 10070000, 10072000, 10029000, 10030000, 10031000},
       {10019000}},
      {"16(2) H19",
       Lines1602H19(),
       61,
       {10005000, 10006000, 10007000, 10056000, 10008100, 10060000, 10061000,
        10063000, 10083000, 10084000, 10068000, 10069000, 10070000, 10072000,
        10073000, 10076000, 10077000, 10079000, 10028000, 10029000, 10034000},
       {10022000}},
      {"16(4) H19",
       Lines1604H19(),
       37,
       {10005000, 10006000, 10007000, 10053000, 10008000, 10029000, 10030000, 10031000},
       {10020200, 10020400}},
      {"two lists",
       LinesKurinobe(),
       21,
       {10005000, 10005500, 10006000, 10007000, 10020000, 10020500, 10021000},
       {10011000, 10012000}},
      {"lump-sum", LinesIkkatu(), 12, {10006200, 10008200, 10007000}, {10010000}},
      {"small-amount",
       LinesShougaku(),
       13,
       {10005000, 10006000, 10007000, 10008000, 10009000, 10010000, 10011000, 10012000, 10013000,
        10014000},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.builder);
    // The builder counts can fall below the definition counts: 16(2) makes 46 of 48, 16(1) H19 54
    // of 55, 16(2) H19 61 of 62 and 16(4) H19 37 of 38.
    EXPECT_EQ(c.lines.Items.Items().size(), c.count);
    std::set<int32_t> texts, ints;
    for (const LineItem& item : c.lines.Items.Items()) {
      if (item.DataType == PRItem::kText) texts.insert(item.Code);
      if (item.DataType == PRItem::kInt) ints.insert(item.Code);
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(ints, c.ints);
  }
  // The items that differ from the definitions.
  EXPECT_LT(Lines1601H19().Items.IndexOf(10067000), 0);
  EXPECT_GE(Lines1601H19().Items.IndexOf(10077000), 0);
  EXPECT_GE(Lines1602H19().Items.IndexOf(10084000), 0);
  EXPECT_GE(Lines1604H19().Items.IndexOf(10020400), 0);
  EXPECT_LT(Lines1604H19().Items.IndexOf(10032000), 0);
  EXPECT_LT(Lines1602().Items.IndexOf(10020200), 0);
}

}  // namespace
