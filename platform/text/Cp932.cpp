#include "platform/text/Cp932.h"

#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/text/Utf8.h"

namespace {

// "？" in CP932: what a character that CP932 cannot hold becomes.
constexpr char kCp932Substitute[] = "\x81\x48";

// One conversion descriptor per thread and direction: opening one is costly, and a
// descriptor must not be shared between threads.
class Converter {
 public:
  Converter(const char* to, const char* from)
      : cd_(iconv_open(to, from)), error_(ok() ? 0 : OpenError(errno)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  // iconv_open says EINVAL, an unknown conversion, also when it could not open the files of
  // its modules; a file that cannot be opened now tells that reason (too many open files).
  static int OpenError(int error) {
    if (error != EINVAL) return error;
    const int probe = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe < 0) return errno;
    close(probe);
    return error;
  }
  // The system's reason why the descriptor could not be opened; 0 when it was.
  int error() const { return error_; }

  // Converts [*in, *in + *left) onto out until the input ends or a byte sequence fails;
  // returns 0 when all was converted, else the errno of the failure (EILSEQ or EINVAL),
  // with *in and *left at the failing sequence.
  int Convert(const char** in, size_t* left, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buffer[1024];
    while (*left > 0) {
      char* src = const_cast<char*>(*in);
      char* dst = buffer;
      size_t room = sizeof(buffer);
      const size_t r = iconv(cd_, &src, left, &dst, &room);
      const int error = errno;
      out.append(buffer, static_cast<size_t>(dst - buffer));
      *in = src;
      if (r != static_cast<size_t>(-1)) continue;
      if (error == E2BIG) continue;
      return error == EINVAL ? EINVAL : EILSEQ;
    }
    return 0;
  }

 private:
  iconv_t cd_;
  int error_ = 0;
};

Converter& ToCp932() {
  thread_local Converter converter("CP932", "UTF-8");
  return converter;
}

Converter& FromCp932() {
  thread_local Converter converter("UTF-8", "CP932");
  return converter;
}

// The C library reads its list of converters, and loads the CP932 one, at the first open in
// the process, and keeps a failure to do so for the rest of it: opened when the program
// starts, before it holds a file of its own, so that a definition read with few descriptors
// left to the process is not refused at its first Japanese line.
[[maybe_unused]] const bool kConvertersLoaded = [] { return ToCp932().ok() && FromCp932().ok(); }();

}  // namespace

int Cp932ConverterError() { return ToCp932().error(); }

namespace {

// Calls f(pos, length, width) for each character of the UTF-8 text until f returns false.
template <typename F>
void ForEachChar(const std::string& utf8, F f) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t size = utf8.size();
  size_t pos = 0;
  while (pos < size) {
    const unsigned char lead = p[pos];
    size_t length = 1;
    int width = 1;
    if (lead < 0x80) {
      // ASCII: one byte.
    } else if (lead >= 0xE1 && lead != 0xED && lead <= 0xEF && pos + 2 < size &&
               (p[pos + 1] & 0xC0) == 0x80 && (p[pos + 2] & 0xC0) == 0x80) {
      // A three-byte character whose lead byte puts no bound on the next (the Japanese
      // texts are made of these), decoded here rather than by the general decoder.
      length = 3;
      width = Cp932CharWidth(static_cast<char32_t>(
          ((lead & 0x0F) << 12) | ((p[pos + 1] & 0x3F) << 6) | (p[pos + 2] & 0x3F)));
    } else {
      const Utf8Char c = Utf8DecodeAt(utf8, pos);
      length = static_cast<size_t>(c.length);
      // An invalid byte is written as "？": two bytes, as an unconvertible character.
      width = c.valid ? Cp932CharWidth(c.code) : 2;
    }
    if (!f(pos, length, width)) return;
    pos += length;
  }
}

// Byte length of the prefix that Cp932Cut keeps.
size_t CutPosition(const std::string& utf8, int bytes) {
  if (bytes <= 0) return 0;
  // No character is wider than two bytes a byte of its UTF-8: a short text is kept whole.
  if (utf8.size() * 2 <= static_cast<size_t>(bytes)) return utf8.size();
  if (IsAscii(utf8)) return std::min(utf8.size(), static_cast<size_t>(bytes));
  size_t end = 0;
  int used = 0;
  ForEachChar(utf8, [&](size_t pos, size_t length, int width) {
    if (used + width > bytes) return false;
    used += width;
    end = pos + length;
    return true;
  });
  return end;
}

}  // namespace

std::string Utf8ToCp932(const std::string& utf8, bool* ok) {
  if (ok) *ok = true;
  if (IsAscii(utf8)) return utf8;
  std::string out;
  out.reserve(utf8.size());
  Converter& converter = ToCp932();
  bool all = true;
  size_t pos = 0;
  while (pos < utf8.size()) {
    // A run of valid UTF-8 goes to the converter in one piece; it fails only on characters
    // CP932 lacks. Validating first keeps the converter's view of a character and ours alike.
    size_t end = pos;
    while (end < utf8.size()) {
      const Utf8Char c = Utf8DecodeAt(utf8, end);
      if (!c.valid) break;
      end += static_cast<size_t>(c.length);
    }
    const char* in = utf8.data() + pos;
    size_t left = end - pos;
    while (left > 0) {
      if (!converter.ok() || converter.Convert(&in, &left, out) != 0) {
        const size_t at = static_cast<size_t>(in - utf8.data());
        const size_t length = static_cast<size_t>(Utf8DecodeAt(utf8, at).length);
        out += kCp932Substitute;
        all = false;
        in += length;
        left -= length;
      }
    }
    pos = end;
    if (pos < utf8.size()) {  // an invalid byte
      out += kCp932Substitute;
      all = false;
      ++pos;
    }
  }
  if (ok) *ok = all;
  return out;
}

bool AppendCp932(std::string& out, std::string_view utf8) {
  // Validated first: the converter would pass some sequences that are not strict UTF-8.
  for (size_t pos = 0; pos < utf8.size();) {
    const int length = Utf8SequenceAt(utf8, pos);
    if (length <= 0) return false;
    pos += static_cast<size_t>(length);
  }
  Converter& converter = ToCp932();
  const char* in = utf8.data();
  size_t left = utf8.size();
  return converter.ok() && converter.Convert(&in, &left, out) == 0;
}

std::string Cp932ToUtf8(const std::string& cp932, bool* ok) {
  if (ok) *ok = true;
  if (IsAscii(cp932)) return cp932;
  std::string out;
  out.reserve(cp932.size() * 3 / 2);
  Converter& converter = FromCp932();
  bool all = true;
  const char* in = cp932.data();
  size_t left = cp932.size();
  while (left > 0) {
    if (!converter.ok() || converter.Convert(&in, &left, out) != 0) {
      Utf8Append(out, 0xFFFD);
      all = false;
      ++in;
      --left;
    }
  }
  if (ok) *ok = all;
  return out;
}

int Cp932Length(const std::string& utf8) {
  if (IsAscii(utf8)) return static_cast<int>(utf8.size());
  int total = 0;
  ForEachChar(utf8, [&](size_t, size_t, int width) {
    total += width;
    return true;
  });
  return total;
}

int Cp932CharCount(const std::string& utf8) {
  if (IsAscii(utf8)) return static_cast<int>(utf8.size());
  int count = 0;
  ForEachChar(utf8, [&](size_t, size_t, int width) {
    if (width > 0) ++count;
    return true;
  });
  return count;
}

std::string Cp932Cut(const std::string& utf8, int bytes) {
  return utf8.substr(0, CutPosition(utf8, bytes));
}

size_t Cp932CutSize(const std::string& utf8, int bytes) { return CutPosition(utf8, bytes); }

std::string Cp932Rest(const std::string& utf8, int bytes) {
  return utf8.substr(CutPosition(utf8, bytes));
}

int Cp932Compare(const std::string& a, const std::string& b) {
  const bool ascii = IsAscii(a) && IsAscii(b);
  const std::string ca = ascii ? std::string() : Utf8ToCp932(a);
  const std::string cb = ascii ? std::string() : Utf8ToCp932(b);
  const std::string& x = ascii ? a : ca;
  const std::string& y = ascii ? b : cb;
  const size_t n = std::min(x.size(), y.size());
  const int r = n == 0 ? 0 : std::memcmp(x.data(), y.data(), n);  // memcmp compares unsigned
  if (r != 0) return r < 0 ? -1 : 1;
  if (x.size() == y.size()) return 0;
  return x.size() < y.size() ? -1 : 1;
}

int Cp932ByteType(const std::string& cp932Bytes, int index) {
  if (index < 0 || static_cast<size_t>(index) >= cp932Bytes.size()) return -1;
  const auto* p = reinterpret_cast<const unsigned char*>(cp932Bytes.data());
  int type = 0;
  for (int i = 0; i <= index; ++i) {
    const unsigned char b = p[i];
    if (b == 0) return -1;
    if (type == 1) {
      type = IsCp932TrailByte(b) ? 2 : -1;
    } else if (IsCp932LeadByte(b)) {
      type = 1;
    } else if (b == 0x80 || b == 0xA0 || b >= 0xFD) {
      type = -1;
    } else {
      type = 0;
    }
  }
  return type;
}
