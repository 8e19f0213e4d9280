/*
 * Joins a dot, the given name cut to fit nameMax, a dot and eight random letters or digits drawn
 * from a generator that each thread seeds for itself.
 */
#include "platform/files/UniqueName.h"

#include <random>

std::string UniqueName(const std::string& name, std::size_t nameMax) {
  thread_local std::mt19937_64 random{std::random_device{}()};
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  constexpr std::size_t kAdded = 10;
  std::size_t keep = name.size();
  // The two dots and eight characters take ten bytes. A nameMax of ten or less cuts nothing.
  if (nameMax > kAdded && keep + kAdded > nameMax) {
    keep = nameMax - kAdded;
    // A UTF-8 character's continuation bytes are 10xxxxxx.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  }
  std::string unique = "." + name.substr(0, keep) + ".";
  for (int i = 0; i < 8; ++i) unique += kLetters[random() % (sizeof(kLetters) - 1)];
  return unique;
}
