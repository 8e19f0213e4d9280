/*
 * Divide walks a view over its own copy of the text and cuts one field per pass, and GetAt hands
 * out copies of the stored fields by index.
 */
#include "data/base/DLDivString.h"

#include <stdexcept>

int CDLDivString::Divide(std::string text, std::string delimiter) {
  std::string_view rest(text);
  // The loop ends when the text is used up, so empty text adds no field and a trailing delimiter
  // adds no empty last field: "a," gives only "a".
  while (!rest.empty()) {
    std::string field;
    if (rest.front() == '"') {
      rest.remove_prefix(1);
      for (;;) {
        if (rest.starts_with("\"\"")) {
          field += '"';
          rest.remove_prefix(2);
        } else if (rest.starts_with('"')) {
          rest.remove_prefix(1);
          break;
        } else {
          size_t quote = rest.find('"');
          if (quote == std::string_view::npos) return 0;
          field.append(rest.substr(0, quote));
          rest.remove_prefix(quote);
        }
      }
    }
    size_t at = delimiter.empty() ? std::string_view::npos : rest.find(delimiter);
    if (at == std::string_view::npos) {
      field.append(rest);
      rest = {};
    } else {
      field.append(rest.substr(0, at));
      rest.remove_prefix(at + delimiter.size());
    }
    fields_.push_back(std::move(field));
  }
  return 1;
}

std::string CDLDivString::GetAt(int index) const {
  if (index < 0 || index >= GetCount()) {
    throw std::invalid_argument("CDLDivString::GetAt: index out of range");
  }
  return fields_[index];
}
