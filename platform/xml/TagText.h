#pragma once
#include <string>
#include <string_view>

// The text pieces of a tagged document, appended as CP932 bytes. Each answers false when
// the UTF-8 text holds a character that CP932 cannot hold (or bytes that are not UTF-8);
// nothing is ever replaced silently.

// A text or an attribute value: "&", "<", ">" and '"' become entities, TAB, LF and CR
// character references (the value keeps them and its element stays on one line), and any
// other character below U+0020, which the document cannot carry, one blank.
bool AppendTagText(std::string& out, std::string_view utf8);

// An element or attribute name, as it is.
bool AppendTagName(std::string& out, std::string_view utf8);

// True for a name the document can carry: a letter, "_", ":" or a character beyond ASCII,
// then also digits, "-" and ".".
bool IsTagName(std::string_view name);
