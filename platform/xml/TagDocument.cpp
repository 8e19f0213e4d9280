/*
 * Writes the tagged document as a stream. Each add call first closes the open elements deeper than
 * its parent, finishing their start tags with "/>" or adding their end tags. It then appends its
 * own text to a buffer, which is handed to the sink about every 64 KiB. Handles are checked
 * against the stack of open elements by level and serial, so a handle of a closed element is
 * refused even after its level is reused. A conversion or sink error sets failed_, and from then
 * on nothing more reaches the sink.
 */
#include "platform/xml/TagDocument.h"

#include <stdexcept>

#include "platform/xml/TagText.h"

namespace {

// The sink gets the bytes in pieces of about this size.
constexpr size_t kFlushBytes = 64 * 1024;

[[noreturn]] void OutOfOrder(const char* what) {
  throw std::logic_error(std::string("TagDocument: ") + what);
}

}  // namespace

TagHandle TagHandle::AddTag(std::string_view name) {
  // A default-made handle has no document, and using it is a program error.
  if (document_ == nullptr) OutOfOrder("handle of no document");
  return document_->AddElement(*this, name);
}

void TagHandle::AddTag(std::string_view name, std::string_view text, int mode) {
  if (document_ == nullptr) OutOfOrder("handle of no document");
  document_->AddTextElement(*this, name, text, mode);
}

void TagHandle::SetAttr(std::string_view name, std::string_view value) {
  if (document_ == nullptr) OutOfOrder("handle of no document");
  document_->SetAttribute(*this, name, value);
}

// open_ starts with the root's entry, and depth_ starts at 1. The buffer is reserved past the
// flush size because flushes happen only after an element has been appended.
TagDocument::TagDocument(ByteSink& out) : out_(out), open_(1) {
  buffer_.reserve(kFlushBytes + 4096);
}

// The root handle has level 0 and serial 0, which matches the default serial of open_[0].
TagHandle TagDocument::GetRootTag() { return TagHandle(this, 0, 0); }

int TagDocument::Save() {
  // Save does its work only once; later calls repeat the answer. saved_ also makes IsOpen refuse
  // every handle.
  if (!saved_) {
    CloseAbove(0);
    Flush();
    saved_ = true;
  }
  return failed_ ? 0 : 1;
}

TagHandle TagDocument::AddElement(const TagHandle& parent, std::string_view name) {
  CheckChild(parent, name);
  StartChild(parent.level_);
  // The stack grows only when the document goes deeper than ever before. Otherwise the entry left
  // at depth_ is reused along with its string's capacity.
  if (depth_ == open_.size()) open_.emplace_back();
  OpenElement& element = open_[depth_];
  element.name.clear();
  Check(AppendTagName(element.name, name), name);
  // Each element gets a fresh serial, so a handle kept from an earlier element at the same level
  // no longer matches.
  element.serial = nextSerial_++;
  element.hasChildren = false;
  // The start tag is left unfinished because attributes may still follow. StartChild or CloseAbove
  // later adds ">" or "/>".
  buffer_ += '<';
  buffer_ += element.name;
  return TagHandle(this, depth_++, element.serial);
}

void TagDocument::AddTextElement(const TagHandle& parent, std::string_view name,
                                 std::string_view text, int mode) {
  if (mode != 1) OutOfOrder("a text element has mode 1");
  CheckChild(parent, name);
  StartChild(parent.level_);
  buffer_ += '<';
  const size_t nameStart = buffer_.size();
  Check(AppendTagName(buffer_, name), name);
  const size_t nameLength = buffer_.size() - nameStart;
  // Text elements never enter the stack; each is written whole on one line. For example,
  // AddTag("A", "x<y", 1) writes <A>x&lt;y</A> followed by CR LF.
  if (text.empty()) {
    buffer_ += "/>\r\n";
  } else {
    buffer_ += '>';
    Check(AppendTagText(buffer_, text), text);
    buffer_ += "</";
    // The end tag copies the name already converted into the buffer, so the name is converted only
    // once.
    buffer_.append(buffer_, nameStart, nameLength);
    buffer_ += ">\r\n";
  }
  FlushWhenFull();
}

void TagDocument::SetAttribute(const TagHandle& element, std::string_view name,
                               std::string_view value) {
  if (!IsOpen(element) || element.level_ == 0) OutOfOrder("attribute of an element not open");
  // Only the element added last can take attributes, and only before its first child, while its
  // start tag is still the unfinished end of the buffer.
  if (element.level_ + 1 != depth_ || open_[element.level_].hasChildren) {
    OutOfOrder("attribute after a child");
  }
  if (!IsTagName(name)) OutOfOrder("not an attribute name");
  buffer_ += ' ';
  Check(AppendTagName(buffer_, name), name);
  buffer_ += "=\"";
  Check(AppendTagText(buffer_, value), value);
  buffer_ += '"';
}

void TagDocument::CheckChild(const TagHandle& parent, std::string_view name) const {
  if (!IsOpen(parent)) OutOfOrder("child of an element not open");
  // Level 0 is the root, which is never written, so only one element may sit under it.
  if (parent.level_ == 0 && open_[0].hasChildren) OutOfOrder("second element under the root");
  if (!IsTagName(name)) OutOfOrder("not an element name");
}

bool TagDocument::IsOpen(const TagHandle& handle) const {
  // A handle is open when its level is still on the stack and the entry at that level carries the
  // handle's serial.
  return handle.document_ == this && !saved_ && handle.level_ < depth_ &&
         open_[handle.level_].serial == handle.serial_;
}

void TagDocument::StartChild(size_t parentLevel) {
  CloseAbove(parentLevel);
  OpenElement& parent = open_[parentLevel];
  // The root has no start tag to finish. Any other parent gets its ">" and line end when its first
  // child arrives.
  if (!parent.hasChildren && parentLevel > 0) buffer_ += ">\r\n";
  parent.hasChildren = true;
  // The child sits at level parentLevel + 1 and so takes parentLevel TABs. The root's child, for
  // example, takes none.
  Indent(parentLevel);
}

void TagDocument::CloseAbove(size_t level) {
  while (depth_ > level + 1) {
    const size_t top = --depth_;
    OpenElement& element = open_[top];
    if (element.hasChildren) {
      // The end tag stands at the element's own indent, top - 1 TABs, in line with its start tag.
      Indent(top - 1);
      buffer_ += "</";
      buffer_ += element.name;
      buffer_ += ">\r\n";
    } else {
      buffer_ += "/>\r\n";
    }
    // Flushing here as well keeps the buffer bounded when a long run of elements closes at once.
    FlushWhenFull();
  }
}

// An element at stack level L (the root's child at 1) stands L - 1 TABs in.
void TagDocument::Indent(size_t parentLevel) { buffer_.append(parentLevel, '\t'); }

void TagDocument::Check(bool converted, std::string_view text) {
  // Only the first unconvertible text is kept. After a sink failure, a later conversion failure is
  // not recorded either.
  if (converted || failed_) return;
  failed_ = true;
  unconvertible_ = text;
}

void TagDocument::FlushWhenFull() {
  if (buffer_.size() >= kFlushBytes) Flush();
}

void TagDocument::Flush() {
  // Once the document has failed, the buffer is cleared instead of written, so output stops at the
  // first failure.
  if (!failed_ && !buffer_.empty() && !out_.Write(buffer_)) failed_ = true;
  buffer_.clear();
}
