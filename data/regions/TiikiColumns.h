#pragma once
#include <string>
#include <vector>

#include "data/regions/TiikiData.h"

// How JvTiiki's columns fill a region record, in the order the table reads them.

// A column of the return's header texts and how its value is held.
struct SinkokushoColumn {
  enum Format {
    kText,       // a text column, held as read
    kNumber,     // a byte column held as "%d"
    kBlank,      // a byte column held as "%d", zero as the empty text
    kTwoDigits,  // a byte column held as "%02d", zero as the empty text
  };
  const char* name;
  std::string SinkokushoData::*field;
  Format format;
};

// The header texts after SyoyuusyaCode (which the table reads among the print options).
const std::vector<SinkokushoColumn>& SinkokushoColumns();

// A byte column of the print options; MeisaiKazeiRitu is read and written on its own.
struct PrintSettingColumn {
  const char* name;
  int TiikiPrintSettings::*field;
};

// The six Kazei options, then the Meisai options before MeisaiKazeiRitu, then those after.
const std::vector<PrintSettingColumn>& KazeiColumns();
const std::vector<PrintSettingColumn>& MeisaiColumnsBeforeRate();
const std::vector<PrintSettingColumn>& MeisaiColumnsAfterRate();
