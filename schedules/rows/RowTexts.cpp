/*
 * Keeps each non-empty text as one block from the row's memory resource: a two-byte length, the
 * characters and a terminator, with the slot pointing past the length. Empty texts share kEmpty,
 * which Length and Free both recognise, so they cost no allocation.
 */
#include "schedules/rows/RowTexts.h"

#include <cstring>
#include <stdexcept>

const char RowTexts::kEmpty[] = "";

void RowTexts::Set(std::size_t slot, std::string_view text) {
  // The fields are a few dozen bytes wide; a longer text is a program error, not a cut.
  if (text.size() > kMaxLength) throw std::length_error("row text too long");
  // The old block is freed only after the new one is stored, so Set still works when text views
  // the slot's own characters.
  const char* old = m_Slots.at(slot);
  if (text.empty()) {
    m_Slots[slot] = kEmpty;
  } else {
    auto* memory = static_cast<char*>(
        resource()->allocate(sizeof(Length_t) + text.size() + 1, alignof(Length_t)));
    const auto length = static_cast<Length_t>(text.size());
    std::memcpy(memory, &length, sizeof(Length_t));
    std::memcpy(memory + sizeof(Length_t), text.data(), text.size());
    memory[sizeof(Length_t) + text.size()] = '\0';
    m_Slots[slot] = memory + sizeof(Length_t);
  }
  Free(old);
}

void RowTexts::Free(const char* chars) {
  if (chars == kEmpty) return;
  // The size returned must match the allocation, so it is rebuilt from the stored length plus the
  // length bytes and the terminator.
  resource()->deallocate(const_cast<char*>(chars) - sizeof(Length_t),
                         sizeof(Length_t) + Length(chars) + 1, alignof(Length_t));
}

void RowTexts::FreeAll() {
  for (const char* chars : m_Slots) Free(chars);
}
