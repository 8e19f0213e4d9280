/*
 * Holds a fixed table of named paper sizes in 0.1 mm and the property paper, whose width and
 * length each sit in their own atomic; LookupPaper scans the table for an exact name match.
 */
#include "platform/print/PrnPaper.h"

#include <atomic>

namespace {

struct Paper {
  const char* name;
  int width;
  int length;
};

// A trailing Y is upright and X is turned, with width and length swapped; a name must match in
// full and in case, so "a4y" is not found.
constexpr Paper kPapers[] = {
    {"A3Y", 2970, 4200}, {"A4Y", 2100, 2970}, {"A5Y", 1480, 2100},    {"B4Y", 2570, 3640},
    {"B5Y", 1820, 2570}, {"A3X", 4200, 2970}, {"A4X", 2970, 2100},    {"A5X", 2100, 1480},
    {"B4X", 3640, 2570}, {"B5X", 2570, 1820}, {"15INCH", 3556, 2794}, {"10INCH", 2286, 2794},
};

std::atomic<int> g_propertyWidth{2100};
std::atomic<int> g_propertyLength{2970};

}  // namespace

// On no match the outputs are left untouched and false is returned.
bool LookupPaper(const std::string& name, int* width, int* length) {
  for (const Paper& p : kPapers) {
    if (name == p.name) {
      *width = p.width;
      *length = p.length;
      return true;
    }
  }
  return false;
}

void SetPropertyPaper(int width, int length) {
  g_propertyWidth = width;
  g_propertyLength = length;
}

void GetPropertyPaper(int* width, int* length) {
  *width = g_propertyWidth;
  *length = g_propertyLength;
}
