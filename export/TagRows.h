#pragma once
#include <span>
#include <string_view>

// The constant rows of the distinct tag tables, as the fill functions hand them to AddData.
// A row's tag is the detail element's name, "_" and the row's suffix ("ZOKUSEI" or four
// digits); its six codes are the item codes of column attributes 0 to 5, "" for none.
struct TagRowText {
  std::string_view suffix;
  std::string_view codes[6];
};

struct TagTableText {
  std::string_view element;
  std::span<const TagRowText> rows;
};

// Editions before H18 (and again in the later editions).
extern const TagTableText kTeigakuMeisai;          // 16(1), straight-line
extern const TagTableText kTeirituMeisai;          // 16(2), declining-balance
extern const TagTableText kKintouShoukyakuMeisai;  // deferred assets, equal amounts
extern const TagTableText kIchijiShoukyakuMeisai;  // deferred assets, amortised at once
extern const TagTableText kIkkatuMeisai;           // lump-sum assets, earlier years
extern const TagTableText kIkkatuTouki;            // lump-sum assets, current year
// From the H18 edition on.
extern const TagTableText kShougakuMeisai;  // small-amount assets
// The H19 edition.
extern const TagTableText kTeigakuMeisai19;  // 16(1)
extern const TagTableText kTeirituMeisai19;  // 16(2)
extern const TagTableText kLeaseMeisai;      // 16(4), leased assets
