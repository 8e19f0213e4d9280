#pragma once
#include <string>
#include <string_view>

// A data set's password is never kept: the catalogue holds a salted, deliberately slow hash
// of it (argon2id), which answers whether a typed text is the password and nothing more.

// The hash text of a password (it carries its own salt and cost); empty on failure.
std::string HashDataPassword(std::string_view password);

// Whether the typed text is the password of the hash. The comparison takes the same time
// wherever the texts differ; a malformed or empty hash matches nothing.
bool VerifyDataPassword(const std::string& hash, std::string_view typed);

// Overwrites a secret text so that it does not linger in freed memory, then empties it.
void WipeSecret(std::string& text);
