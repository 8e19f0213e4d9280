#pragma once
#include <string>

#include "export/JVTagExportData.h"

// What the export data set knows of each tag table: its form, its attribute selector, its
// family of tag rules and the names its trace entries carry.

enum class TagSelector { kA, kB, kTwoList, kLump };
enum class TagOverrides { kA, kB, kC, kD, kE, kF, kG };

struct CJVTagExportData::TableInfo {
  int form;                // place in the page-data set
  int block;               // settings block of the output case, 0 for none
  TagSelector selector;    // family of the attribute selector
  TagOverrides overrides;  // family of the tag rules
  int firstTable;          // the form's first table (two-list forms)
  const char* element;     // the detail element
  const char* zokusei[2];  // the form's ZOKUSEI tags, null for none
  const char* getterName;  // trace names
  const char* selectorName;
  const char* zokuseiName;
};

// The era's name of a number 1 (明治) to 4 (平成); "" for another.
std::string TagEraName(int gengou);
// A number as "%d" writes it.
std::string TagNumber(int value);
