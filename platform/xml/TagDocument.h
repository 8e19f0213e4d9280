#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/ByteSink.h"

class TagDocument;

// An element of a TagDocument. A handle stays usable while its element is open.
class TagHandle {
 public:
  TagHandle() = default;

  // Adds a child element and answers its handle. Closes every open element below this one.
  TagHandle AddTag(std::string_view name);
  // Adds a child element that holds the text; it takes no children and no attributes. Only
  // mode 1 exists.
  void AddTag(std::string_view name, std::string_view text, int mode);
  // Sets an attribute; only before the element's first child.
  void SetAttr(std::string_view name, std::string_view value);

 private:
  friend class TagDocument;
  TagHandle(TagDocument* document, size_t level, uint64_t serial)
      : document_(document), level_(level), serial_(serial) {}

  TagDocument* document_ = nullptr;
  size_t level_ = 0;
  uint64_t serial_ = 0;
};

// A tagged document written as it is made, element by element, instead of being held as a
// tree: its memory is the stack of open elements and one output buffer, whatever the size.
//
// The text form: CP932 bytes; one element per line, every line ending in CR LF; the root
// tag itself is not written, its child stands at level 0 and each level below adds a TAB;
// `<NAME a="v">` ... `</NAME>` for an element with children, `<NAME a="v"/>` without,
// `<NAME>text</NAME>` for a text element and `<NAME/>` when its text is empty; attributes in
// the order they were set. No declaration: the caller writes its own into the sink first.
//
// Elements are made in document order: a child only under the element added last or one of
// its open ancestors, attributes before the first child, one element under the root. A call
// that breaks the order, or a name that is no element name, is a program error: it throws
// std::logic_error and changes nothing.
//
// A text that CP932 cannot hold is not replaced: the document stops writing, keeps the
// text for the caller to name, and Save answers 0. So it does after the sink's first failure.
class TagDocument {
 public:
  explicit TagDocument(ByteSink& out);
  TagDocument(const TagDocument&) = delete;
  TagDocument& operator=(const TagDocument&) = delete;

  TagHandle GetRootTag();
  // Closes what is still open and hands the rest to the sink: 1 when every byte reached the
  // sink, else 0. Nothing can be added afterwards.
  int Save();

  // The first name, text or value that CP932 cannot hold, "" while there is none.
  const std::string& GetUnconvertibleText() const { return unconvertible_; }
  // True once the sink refused a write or a text could not be converted.
  bool Failed() const { return failed_; }

 private:
  friend class TagHandle;

  struct OpenElement {
    std::string name;  // in CP932, for the end tag
    uint64_t serial = 0;
    bool hasChildren = false;
  };

  TagHandle AddElement(const TagHandle& parent, std::string_view name);
  void AddTextElement(const TagHandle& parent, std::string_view name, std::string_view text,
                      int mode);
  void SetAttribute(const TagHandle& element, std::string_view name, std::string_view value);

  // Checks that a child may go under the parent; throws std::logic_error otherwise.
  void CheckChild(const TagHandle& parent, std::string_view name) const;
  bool IsOpen(const TagHandle& handle) const;
  // Closes the open elements below the level and starts a line of the parent's child.
  void StartChild(size_t parentLevel);
  void CloseAbove(size_t level);
  void Indent(size_t level);
  void Check(bool converted, std::string_view text);
  void FlushWhenFull();
  void Flush();

  ByteSink& out_;
  std::vector<OpenElement> open_;  // [0] the root; entries from depth_ on are kept for reuse
  size_t depth_ = 1;
  uint64_t nextSerial_ = 1;
  std::string buffer_;
  std::string unconvertible_;
  bool failed_ = false;
  bool saved_ = false;
};
