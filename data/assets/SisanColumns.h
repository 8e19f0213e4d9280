#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/assets/SisanData.h"

class CTraxDBARowset;
struct IntegerRange;

// The columns of JvSisan that hold a field of SisanData of the same name, by storage type, in
// table order. A date field is stored as four byte columns: its name followed by Gengou, YY,
// MM and DD. The fixed-asset table reads and writes the rows through these lists; the columns
// that are not here are its own: SisanNaibuCode (the record head), the internal codes of the
// linked records (…NaibuCode), DataCounter and Q7DataKey.

template <class Field>
struct SisanFieldColumn {
  std::string name;
  Field SisanData::*field;
};

struct SisanTextColumn {
  std::string name;
  std::string SisanData::*field;
  int width;  // CP932 bytes the field holds; a longer text is cut where it is read
};

struct SisanDateColumn {
  std::string name;
  WarekiYMD SisanData::*field;
  std::string parts[4];  // the byte columns of the era, the year, the month and the day
};

// Byte columns into int fields, long columns into int fields, doubles, texts and dates. Every
// double is an amount in yen, read within what the engine computes with (ColumnAt.h).
const std::vector<SisanFieldColumn<int>>& SisanByteColumns();
const std::vector<SisanFieldColumn<int>>& SisanLongColumns();
const std::vector<SisanFieldColumn<double>>& SisanDoubleColumns();
const std::vector<SisanTextColumn>& SisanTextColumns();
const std::vector<SisanDateColumn>& SisanDateColumns();
// Whether a long column holds a share of a whole in percent, read within 0..100: the share of
// the limit a corporation books, and the residual value and the depreciable limit given as a
// share of the cost (the compression entry's steps take the same two shares).
bool IsSisanShareColumn(const std::string& name);
// The range a long column is read within beyond its type's: a share's 0..100, the 0 and up
// of a rate in percent that raises a depreciation (the increase of an increased depreciation,
// the rate of a special one); null for any other column (ColumnAt.h).
const IntegerRange* SisanLongColumnRange(const std::string& name);

// The columns the fixed-asset table reads, bound to their indexes in one row set (a column it
// lacks raises the table's read error, MissingColumn.h): those of the lists above in list
// order, then the table's own.
struct SisanColumnIndexes {
  explicit SisanColumnIndexes(const CTraxDBARowset& rowset);

  std::vector<int> bytes;
  std::vector<int> longs;
  std::vector<const IntegerRange*> ranges;  // by long column: SisanLongColumnRange
  std::vector<int> doubles;
  std::vector<int> texts;
  std::vector<std::array<int, 4>> dates;
  int SisanNaibuCode;
  int HonsitenNaibuCode;
  int BumonNaibuCode;
  int GensonGroupNaibuCode;
  int TiikiNaibuCode;
  int TiikiNaibuCodeZenkai;
  int SisanSyuruiNaibuCode;
};
