// Builds tagged documents from arbitrary calls (names, texts and attribute values of any
// bytes, calls out of order, stale handles) and reads the written bytes back: every line is
// one element with its TABs, every text and value comes back escaped as it went in (control
// characters as blanks), calls out of order throw and change nothing, and a text CP932 cannot
// hold stops the document with that text named and no byte of it written.
//
// The input is a list of records separated by 0xFF; a record is an operation byte, a target
// byte and a payload "name=text".
#include <iconv.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/FuzzUtf8.h"
#include "platform/files/ByteSink.h"
#include "platform/xml/TagDocument.h"

namespace {

class StringSink : public ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    bytes_.append(bytes);
    return true;
  }
  std::string bytes_;
};

[[noreturn]] void Fault() { __builtin_trap(); }
void Expect(bool condition) {
  if (!condition) Fault();
}

// CP932 through the system converter directly, not through the text layer under test.
std::optional<std::string> Convert(iconv_t cd, const std::string& text) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string out(text.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(text.data());
  size_t left = text.size(), room = out.size();
  char* dst = out.data();
  if (iconv(cd, &in, &left, &dst, &room) == static_cast<size_t>(-1) ||
      iconv(cd, nullptr, nullptr, &dst, &room) == static_cast<size_t>(-1)) {
    return std::nullopt;
  }
  out.resize(out.size() - room);
  return out;
}

std::optional<std::string> ToCp932(const std::string& utf8) {
  thread_local iconv_t cd = iconv_open("CP932", "UTF-8");
  return Convert(cd, utf8);
}

std::optional<std::string> FromCp932(const std::string& cp932) {
  thread_local iconv_t cd = iconv_open("UTF-8", "CP932");
  return Convert(cd, cp932);
}

bool Convertible(const std::string& text) {
  return IsStrictUtf8(text) && ToCp932(text).has_value();
}

// What the document may write for a text: control characters other than TAB, LF and CR
// become blanks.
std::string Blanked(std::string text) {
  for (char& c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') c = ' ';
  }
  return text;
}

bool IsName(std::string_view name) {
  auto start = [](unsigned char b) {
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_' || b == ':' || b >= 0x80;
  };
  if (name.empty() || !start(static_cast<unsigned char>(name[0]))) return false;
  for (unsigned char b : name) {
    if (!start(b) && !(b >= '0' && b <= '9') && b != '-' && b != '.') return false;
  }
  return true;
}

// The document the calls should give.
struct Node {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;
  std::vector<size_t> children;
};

struct Model {
  std::vector<Node> nodes{Node{}};  // [0] the root
  std::vector<std::pair<size_t, TagHandle>> open;
  std::vector<TagHandle> closed;
  std::optional<std::string> unconvertible;

  void Use(const std::string& text) {
    if (!unconvertible && !Convertible(text)) unconvertible = text;
  }
  void CloseAbove(size_t level) {
    while (open.size() > level + 1) {
      closed.push_back(open.back().second);
      open.pop_back();
    }
  }
};

// Runs f and answers whether it threw the document's program error.
template <typename F>
bool Throws(F f) {
  try {
    f();
  } catch (const std::logic_error&) {
    return true;
  }
  return false;
}

// Reads a written text or value back: entities out, CP932 in.
std::string Unescape(std::string_view raw) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'},   {"&gt;", '>'},  {"&quot;", '"'},
      {"&#9;", '\t'}, {"&#10;", '\n'}, {"&#13;", '\r'}};
  std::string bytes;
  for (size_t at = 0; at < raw.size();) {
    const char c = raw[at];
    Expect(c != '<' && c != '>' && c != '"' && static_cast<unsigned char>(c) >= 0x20);
    if (c != '&') {
      bytes += c;
      ++at;
      continue;
    }
    bool known = false;
    for (const auto& [entity, value] : kEntities) {
      if (raw.substr(at, entity.size()) == entity) {
        bytes += value;
        at += entity.size();
        known = true;
        break;
      }
    }
    Expect(known);
  }
  return bytes;
}

// The written CP932 bytes of a text stand for the expected text: they are its conversion, and
// a CP932 reader reads them back to a text that converts to the same bytes.
void ExpectText(const std::string& cp932, const std::string& expected) {
  const std::optional<std::string> converted = ToCp932(expected);
  Expect(converted && *converted == cp932);
  const std::optional<std::string> read = FromCp932(cp932);
  Expect(read && ToCp932(*read) == cp932);
}

size_t NameEnd(std::string_view line, size_t at) {
  while (at < line.size() && line[at] != ' ' && line[at] != '>' && line[at] != '/') ++at;
  return at;
}

// Reads the written lines against the model's tree.
class Reader {
 public:
  Reader(const std::string& bytes, const Model& model) : bytes_(bytes), model_(model) {}

  void ReadDocument() {
    const std::vector<size_t>& top = model_.nodes[0].children;
    if (top.empty()) {
      Expect(bytes_.empty());
      return;
    }
    Expect(top.size() == 1);
    ReadElement(top[0], 0);
    Expect(at_ == bytes_.size());
  }

 private:
  std::string_view NextLine() {
    const size_t end = bytes_.find("\r\n", at_);
    Expect(end != std::string::npos);
    std::string_view line(bytes_.data() + at_, end - at_);
    at_ = end + 2;
    Expect(line.find_first_of("\r\n") == std::string_view::npos);
    return line;
  }

  std::string_view Indented(std::string_view line, size_t depth) {
    for (size_t i = 0; i < depth; ++i) Expect(i < line.size() && line[i] == '\t');
    line.remove_prefix(depth);
    Expect(!line.empty() && line[0] != '\t');
    return line;
  }

  void ExpectName(std::string_view raw, const std::string& name) {
    Expect(!raw.empty());
    ExpectText(std::string(raw), name);
  }

  void ReadElement(size_t index, size_t depth) {
    const Node& node = model_.nodes[index];
    std::string_view line = Indented(NextLine(), depth);
    Expect(line[0] == '<');
    size_t at = NameEnd(line, 1);
    ExpectName(line.substr(1, at - 1), node.name);
    for (const auto& [name, value] : node.attributes) {
      Expect(at < line.size() && line[at] == ' ');
      const size_t equals = line.find("=\"", at + 1);
      Expect(equals != std::string_view::npos);
      ExpectName(line.substr(at + 1, equals - at - 1), name);
      const size_t close = line.find('"', equals + 2);
      Expect(close != std::string_view::npos);
      ExpectText(Unescape(line.substr(equals + 2, close - equals - 2)), Blanked(value));
      at = close + 1;
    }
    const std::string_view rest = line.substr(at);
    Expect(!rest.empty());
    if (!node.text.empty()) {
      Expect(node.attributes.empty() && node.children.empty() && rest[0] == '>');
      const size_t end = rest.rfind("</");
      Expect(end != std::string_view::npos && rest.back() == '>');
      ExpectText(Unescape(rest.substr(1, end - 1)), Blanked(node.text));
      Expect(rest.substr(end + 2, rest.size() - end - 3) == line.substr(1, NameEnd(line, 1) - 1));
      return;
    }
    if (node.children.empty()) {
      Expect(rest == "/>");
      return;
    }
    Expect(rest == ">");
    for (size_t child : node.children) ReadElement(child, depth + 1);
    const std::string_view end = Indented(NextLine(), depth);
    Expect(end.substr(0, 2) == "</" && end.back() == '>' &&
           end.substr(2, end.size() - 3) == line.substr(1, NameEnd(line, 1) - 1));
  }

  const std::string& bytes_;
  const Model& model_;
  size_t at_ = 0;
};

struct Record {
  uint8_t operation = 0;
  uint8_t target = 0;
  std::string name;
  std::string text;
};

std::vector<Record> Records(const uint8_t* data, size_t size) {
  std::vector<Record> records;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t at = 0;
  while (at < input.size() && records.size() < 200) {
    size_t end = input.find('\xFF', at);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view part = input.substr(at, end - at);
    at = end + 1;
    if (part.size() < 2) continue;
    Record record;
    record.operation = static_cast<uint8_t>(part[0]);
    record.target = static_cast<uint8_t>(part[1]);
    const std::string_view payload = part.substr(2);
    const size_t equals = payload.find('=');
    record.name = std::string(payload.substr(0, equals));
    if (equals != std::string_view::npos) record.text = std::string(payload.substr(equals + 1));
    records.push_back(std::move(record));
  }
  return records;
}

void Apply(Model& m, const Record& r) {
  const size_t level = r.target % m.open.size();
  const size_t index = m.open[level].first;
  TagHandle handle = m.open[level].second;
  switch (r.operation % 5) {
    case 0: {  // an element
      const bool refused = (level == 0 && !m.nodes[0].children.empty()) || !IsName(r.name);
      TagHandle added;
      Expect(Throws([&] { added = handle.AddTag(r.name); }) == refused);
      if (refused) return;
      m.Use(r.name);
      m.CloseAbove(level);
      m.nodes.push_back(Node{r.name, {}, {}, {}});
      m.nodes[index].children.push_back(m.nodes.size() - 1);
      m.open.emplace_back(m.nodes.size() - 1, added);
      return;
    }
    case 1:    // a text element
    case 4: {  // one with a mode other than 1
      const int mode = r.operation % 5 == 1 ? 1 : r.target % 3;
      const bool refused =
          mode != 1 || (level == 0 && !m.nodes[0].children.empty()) || !IsName(r.name);
      Expect(Throws([&] { handle.AddTag(r.name, r.text, mode); }) == refused);
      if (refused) return;
      m.Use(r.name);
      if (!r.text.empty()) m.Use(r.text);
      m.CloseAbove(level);
      m.nodes.push_back(Node{r.name, {}, r.text, {}});
      m.nodes[index].children.push_back(m.nodes.size() - 1);
      return;
    }
    case 2: {  // an attribute
      const bool refused = level == 0 || level + 1 != m.open.size() ||
                           !m.nodes[index].children.empty() || !IsName(r.name);
      Expect(Throws([&] { handle.SetAttr(r.name, r.text); }) == refused);
      if (refused) return;
      m.Use(r.name);
      m.Use(r.text);
      m.nodes[index].attributes.emplace_back(r.name, r.text);
      return;
    }
    default: {  // a closed element's handle, which takes nothing
      if (m.closed.empty()) return;
      TagHandle stale = m.closed[r.target % m.closed.size()];
      Expect(Throws([&] { stale.AddTag("A"); }));
      Expect(Throws([&] { stale.AddTag("A", "t", 1); }));
      Expect(Throws([&] { stale.SetAttr("a", "v"); }));
      return;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StringSink sink;
  TagDocument document(sink);
  Model model;
  model.open.emplace_back(0, document.GetRootTag());
  for (const Record& record : Records(data, size)) Apply(model, record);
  const int saved = document.Save();
  if (model.unconvertible) {
    Expect(saved == 0 && document.GetUnconvertibleText() == *model.unconvertible);
    // Only whole lines written before the text was met reach the sink.
    Expect(sink.bytes_.empty() || sink.bytes_.ends_with("\r\n"));
    return 0;
  }
  Expect(saved == 1 && document.GetUnconvertibleText().empty());
  Reader(sink.bytes_, model).ReadDocument();
  return 0;
}
