#pragma once
#include <string>
#include <string_view>

// A path (or any name from outside) as a message shows it: every control character, which a
// box or a terminal would show as a line break, a tab, an escape sequence or nothing, is
// written visibly as \n, \t, \r or \xHH (\u0080 to \u009f for the C1 controls of UTF-8).
// Other text is kept as it is.
std::string ShownPath(std::string_view path);
