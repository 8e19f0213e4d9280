#pragma once
#include <string>

// Standard Base64 (RFC 4648, with "=" padding) of byte strings, as the encoded definition
// files hold their lines: one encoded line gives one plain line.

// The encoded form of the bytes.
std::string VellBpStringEncode64(const std::string& bytes);
// The bytes of an encoded text; false (and plain unspecified) when the text is not valid
// Base64: a character outside the alphabet, a length that is not a multiple of four, padding
// anywhere but at the end, or padding bits that are not zero.
bool VellBpStringDecode64(const std::string& encoded, std::string& plain);
