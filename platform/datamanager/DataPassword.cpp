/*
 * Hashes and checks data-set passwords in libsodium's argon2id string form, and wipes secret text.
 * Every hash or check first makes sure libsodium started; when it did not, hashing answers empty
 * and checking answers false.
 */
#include "platform/datamanager/DataPassword.h"

#include <sodium.h>

namespace {

bool SodiumReady() {
  // The static initialises libsodium on the first call only, and every later call reuses that
  // answer.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

}  // namespace

std::string HashDataPassword(std::string_view password) {
  if (!SodiumReady()) return {};
  char hash[crypto_pwhash_STRBYTES] = {};
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(),
                            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return {};
  }
  return hash;
}

bool VerifyDataPassword(const std::string& hash, std::string_view typed) {
  // A hash text as long as the buffer or longer could not end in the terminator the stored form
  // needs, so it is refused before libsodium reads it.
  if (!SodiumReady() || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  return crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
}

void WipeSecret(std::string& text) {
  if (!text.empty()) sodium_memzero(text.data(), text.size());
  text.clear();
}
