#pragma once
#include <string>

// Cell counts and cuts of field texts, in CP932 bytes: a double-byte character takes two
// cells and is never split.

// The cells of a text.
int FieldTextLength(const std::string& text);
// At most n cells of the text; a double-byte character across the cut becomes a blank.
std::string FieldTextCut(const std::string& text, int n);
// The fill of k cells: the fill text (a blank when empty) repeated, cut to k cells.
std::string FieldFill(const std::string& fill, int k);
