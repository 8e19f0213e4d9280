#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// What the export writes: 33 words shared by the wizard and the export driver. The wizard
// sets the export flags (1 = the form is chosen); the driver's check fills the line counts
// and the number of current-year lines of each lump-sum form.
//   0-3   flags of 16(1), 16(2), 16(5), 16(6) before H18;  4-7 their line counts;  8 current-year
//         lines of 16(6)
//   9-13  flags of 16(1), 16(2), 16(5), 16(6), 16(7) of H18; 14-18 line counts; 19 current
//         year of 16(7)
//   20-25 flags of 16(1), 16(2), 16(4), 16(6), 16(7), 16(8) of H19; 26-31 line counts; 32
//         current year of 16(8)
struct ExportSelection {
  static constexpr int kWords = 33;
  std::array<int32_t, kWords> Words{};

  int32_t& operator[](int word) { return Words.at(static_cast<std::size_t>(word)); }
  int32_t operator[](int word) const { return Words.at(static_cast<std::size_t>(word)); }
  bool operator==(const ExportSelection&) const = default;

  // The selection the wizard starts with: every form of every edition chosen, no counts.
  static ExportSelection AllChosen();
};

// One form of an edition group as the selection and the wizard's summary see it.
struct ExportFormWords {
  int Flag;          // export flag word
  int LineCount;     // line-count word the check fills
  int CurrentYear;   // current-year lines word of the lump-sum form, -1 for the others
  const char* Name;  // "十六(一)" and so on
};

// The fifteen forms in the order of the wizard's summary flags (ChosenForms): indexes 0-3
// before H18, 4-8 H18, 9-14 H19; the last form of each group is its lump-sum form.
inline constexpr std::array<ExportFormWords, 15> kExportForms = {{
    {0, 4, -1, "十六(一)"},
    {1, 5, -1, "十六(二)"},
    {2, 6, -1, "十六(五)"},
    {3, 7, 8, "十六(六)"},
    {9, 14, -1, "十六(一)"},
    {10, 15, -1, "十六(二)"},
    {11, 16, -1, "十六(五)"},
    {12, 17, -1, "十六(六)"},
    {13, 18, 19, "十六(七)"},
    {20, 26, -1, "十六(一)"},
    {21, 27, -1, "十六(二)"},
    {22, 28, -1, "十六(四)"},
    {23, 29, -1, "十六(六)"},
    {24, 30, -1, "十六(七)"},
    {25, 31, 32, "十六(八)"},
}};

// The first and one-past-last index into kExportForms of the edition group of a year:
// below 18 the forms before H18, 18 the H18 edition, 19 and later the H19 edition.
struct ExportFormGroup {
  int First;
  int End;
};
ExportFormGroup ExportFormGroupOfYear(int editionYear);
