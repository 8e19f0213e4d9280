#pragma once
#include <optional>
#include <string>

// What a limited edit makes of a change the user made (typing, deleting, pasting), from its
// text before and after. Only the inserted part is judged:
// - a kind of kEditDigits takes digits only, kEditCode half-width letters, digits and "-";
//   an insert holding anything else is refused whole;
// - with a byte limit, the insert is cut at the last whole character that fits the limit in
//   CP932 bytes; an insert of which nothing fits is refused.
// Answers the text to keep, or nothing when the change is refused. Deleting is always taken.
// Text the program sets is never judged. limitReached, when given, tells whether the byte
// limit cut or refused the insert.
std::optional<std::string> LimitEditChange(const std::string& before, const std::string& after,
                                           int limitBytes, int kind, bool* limitReached = nullptr);
