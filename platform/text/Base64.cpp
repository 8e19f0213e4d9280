/*
 * Encodes three bytes at a time into four alphabet characters, with '=' padding for a last group
 * of one or two bytes. Decodes by mapping each character back through a table built at compile
 * time, and refuses any text the encoder would not produce.
 */
#include "platform/text/Base64.h"

#include <array>
#include <cstdint>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> MakeReverse() {
  std::array<int, 256> table{};
  // -1 marks each character outside the alphabet, '=' included, so a stray pad fails the lookup.
  for (int& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}
constexpr std::array<int, 256> kReverse = MakeReverse();

}  // namespace

std::string VellBpStringEncode64(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) |
                            (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                            static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    // One byte left gives two characters and '=='; two bytes give three characters and '='. For
    // example, 'M' is 0x4D, so n = 0x4D0000, giving indexes 19 and 16, that is "TQ==".
    out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

bool VellBpStringDecode64(const std::string& encoded, std::string& plain) {
  plain.clear();
  if (encoded.size() % 4 != 0) return false;
  plain.reserve(encoded.size() / 4 * 3);
  for (size_t i = 0; i < encoded.size(); i += 4) {
    const bool last = i + 4 == encoded.size();
    int pad = 0;
    // Padding is looked for only in the last group; a '=' anywhere else fails the table lookup.
    if (last && encoded[i + 3] == '=') pad = encoded[i + 2] == '=' ? 2 : 1;
    std::uint32_t n = 0;
    for (int k = 0; k < 4; ++k) {
      int v = 0;
      if (k < 4 - pad) {
        v = kReverse[static_cast<unsigned char>(encoded[i + k])];
        if (v < 0) return false;
      }
      n = (n << 6) | static_cast<std::uint32_t>(v);
    }
    plain += static_cast<char>((n >> 16) & 0xFF);
    if (pad == 2) {
      // Bits left over in a padded group must be zero, so "TR==" is refused where "TQ==" is
      // accepted.
      if ((n & 0xFFFF) != 0) return false;
    } else {
      plain += static_cast<char>((n >> 8) & 0xFF);
      if (pad == 1) {
        if ((n & 0xFF) != 0) return false;
      } else {
        plain += static_cast<char>(n & 0xFF);
      }
    }
  }
  return true;
}
