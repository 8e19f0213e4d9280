/*
 * Finds a field by item code with a linear scan; named fields carry code 0.
 */
#include "schedules/rows/RowLayout.h"

const RowField* RowLayout::Find(int32_t code) const {
  for (const RowField& f : m_Fields) {
    if (f.Code == code) return &f;
  }
  return nullptr;
}
