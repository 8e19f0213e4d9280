#pragma once
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

// The text fields of a schedule row. A row has a dozen to twenty of them and most are empty or
// short, and rows come by the hundred thousand: each field is one pointer, to its characters
// (with their length before them and a terminator after them) in the row's memory, or to a
// shared empty text. A string object a field would take four times the room before a
// character is stored.
class RowTexts {
 public:
  explicit RowTexts(std::pmr::memory_resource* memory) : m_Slots(memory) {}
  ~RowTexts() { FreeAll(); }
  RowTexts(const RowTexts&) = delete;
  RowTexts& operator=(const RowTexts&) = delete;
  // The texts move with the memory they are in.
  RowTexts(RowTexts&& other) noexcept : m_Slots(std::move(other.m_Slots)) { other.m_Slots.clear(); }
  RowTexts& operator=(RowTexts&&) = delete;

  // Makes the row's count of fields, all empty; a second call keeps them.
  void Shape(std::size_t count) {
    if (m_Slots.empty()) m_Slots.assign(count, kEmpty);
  }
  std::size_t size() const { return m_Slots.size(); }
  bool empty() const { return m_Slots.empty(); }

  std::string_view operator[](std::size_t slot) const {
    return {m_Slots[slot], Length(m_Slots[slot])};
  }
  const char* c_str(std::size_t slot) const { return m_Slots[slot]; }
  void Set(std::size_t slot, std::string_view text);

  // The memory the texts are in.
  std::pmr::memory_resource* resource() const { return m_Slots.get_allocator().resource(); }

 private:
  using Length_t = uint16_t;
  static constexpr std::size_t kMaxLength = 0xFFFF;
  static const char kEmpty[];

  static std::size_t Length(const char* chars) {
    if (chars == kEmpty) return 0;
    Length_t length;
    __builtin_memcpy(&length, chars - sizeof(Length_t), sizeof(Length_t));
    return length;
  }
  void Free(const char* chars);
  void FreeAll();

  std::pmr::vector<const char*> m_Slots;
};
