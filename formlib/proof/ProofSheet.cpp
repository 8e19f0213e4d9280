/*
 * Builds a fixed A4 proof page from element setters and writes the small bitmap that the page
 * shows. Figures lays out a box, a dashed line, four circle kinds, the hatch styles and a row of
 * shades; Texts adds fixed-pitch and proportional text in four faces, vertical text and the text
 * attributes. Positions are in hundredths of a millimetre through kMm. WriteProofBitmap has to be
 * called with a path that the bitmap folder resolves as proof.bmp before BuildProofSheet;
 * otherwise the sheet leaves the picture out and keeps only its label.
 */
#include "formlib/proof/ProofSheet.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/files/WriteFailures.h"
#include "platform/print/CPrnImageElement.h"
#include "platform/print/CPrnPage.h"
#include "platform/print/CPrnStringElement.h"

namespace {

// All positions below are in mm times kMm. For example, 20 * kMm is 2000, which is 20 mm.
constexpr int kMm = 100;  // 0.01 mm

void Put(std::string& out, std::uint32_t value, int bytes) {
  // Writes the low byte first, as the BMP header requires: 54 becomes the bytes 36 00 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

CPrnStringElement Text(const std::string& text, const std::string& face, int x, int y, int size,
                       int pitch) {
  CPrnStringElement s;
  s.PutString(text);
  s.PutFontFaceName(face);
  s.PutPoint(CPrnLength(size));
  s.PutPos(CPrnPos(x, y));
  // A negative pitch selects proportional spacing; zero or more selects fixed pitch with that
  // pitch.
  s.PutFontKind(pitch >= 0 ? PRN_FONT_FIXED : PRN_FONT_PROPORTIONAL);
  s.PutPitch(CPrnLength(pitch));
  return s;
}

void Label(CPrnPage& page, const std::string& text, int x, int y) {
  // Labels share one face, size 250 and proportional spacing, so only the samples differ from one
  // another.
  page.AddElement(Text(text, "ＭＳ ゴシック", x, y, 250, -1));
}

CPrnBrush Brush(int style, int shade) {
  CPrnBrush brush;
  brush.PutStyle(style);
  brush.PutShade(shade);
  return brush;
}

void Box(CPrnPage& page, int x1, int y1, int x2, int y2, const CPrnBrush& brush) {
  CPrnBoxElement box;
  box.PutPos(CPrnRect(x1, y1, x2, y2));
  box.PutBrush(brush);
  page.AddElement(box);
}

void Figures(CPrnPage& page) {
  CPrnBoxElement box;
  box.PutPos(CPrnRect(20 * kMm, 20 * kMm, 190 * kMm, 50 * kMm));
  CPrnPen pen(PRN_SOLID, PRN_MIDDLE, 0);
  box.PutPen(&pen, &pen, &pen, &pen);
  // Corner mask 9 (1 | 8) is the value the label below prints; the corner length is 200.
  box.PutCorner(1 | 8, CPrnLength(200));
  page.AddElement(box);
  Label(page, "box: corner mask 9 (top-left and bottom-right rounded)", 25 * kMm, 33 * kMm);

  CPrnLineElement dash;
  dash.PutStartEnd(CPrnRect(20 * kMm, 60 * kMm, 190 * kMm, 60 * kMm));
  CPrnPen dashed;
  dashed.PutStyle(PRN_DASH);
  dashed.PutWidth(PRN_MIDDLE);
  dash.PutPen(dashed);
  page.AddElement(dash);

  CPrnPen thick(PRN_SOLID, PRN_MIDDLE, RGB(0, 0, 160));
  CPrnPen red(PRN_SOLID, PRN_MIDDLE, RGB(200, 0, 0));
  struct Shape {
    int type;
    int x, rx, ry;
    double start, end;
    const char* label;
  };
  // Positions and radii are in mm. Each shape sits on the line y = 80 mm, and its label is 6 mm
  // left of its centre at 94 mm.
  const Shape shapes[] = {{PRN_CIRCLE, 35, 12, 12, 0, 360, "circle"},
                          {PRN_CIRCLE, 80, 20, 10, 0, 360, "ellipse"},
                          {PRN_CHORD, 130, 12, 12, 30, 240, "chord"},
                          {PRN_ARC, 175, 12, 12, 0, 270, "arc"}};
  for (const Shape& s : shapes) {
    CPrnCircleElement circle;
    circle.PutCircleType(s.type);
    circle.PutPos(CPrnPos(s.x * kMm, 80 * kMm));
    circle.PutSize(CPrnSize(s.rx * kMm, s.ry * kMm));
    circle.PutAngleStart(s.start);
    circle.PutAngleEnd(s.end);
    circle.PutPenArray(s.type, &thick, &red, &red);
    // Style -1 with shade 0 is used for the full shapes and shade 15 for the others.
    circle.PutBrush(Brush(-1, s.type == PRN_CIRCLE ? 0 : 15));
    page.AddElement(circle);
    Label(page, s.label, (s.x - 6) * kMm, 94 * kMm);
  }

  // One box per hatch style, 28 mm apart. For example, style 2 starts at x = 76 mm and ends at 100
  // mm.
  for (int style = HS_HORIZONTAL; style <= HS_DIAGCROSS; ++style) {
    const int x = (20 + style * 28) * kMm;
    Box(page, x, 100 * kMm, x + 24 * kMm, 112 * kMm, Brush(style, 0));
  }
  const int shades[] = {5, 10, 15, 20, 25, 50, 75, 100};
  // Eight boxes 18 mm wide, 21 mm apart; the last starts at 167 mm and ends at 185 mm. Each
  // carries its percentage below it.
  for (int i = 0; i < 8; ++i) {
    const int x = (20 + i * 21) * kMm;
    Box(page, x, 116 * kMm, x + 18 * kMm, 126 * kMm, Brush(-1, shades[i]));
    Label(page, std::to_string(shades[i]) + "%", x, 127 * kMm);
  }
}

void Texts(CPrnPage& page) {
  const char* faces[] = {"ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック"};
  // Each face gets a row 10 mm below the last, starting at 136 mm. The left column uses a fixed
  // 2.5 mm pitch, and the right one is proportional.
  for (int i = 0; i < 4; ++i) {
    const int y = (136 + i * 10) * kMm;
    page.AddElement(Text("別表十六（一）", faces[i], 20 * kMm, y, 350, 250));
    page.AddElement(Text("別表十六（一）", faces[i], 100 * kMm, y, 350, -1));
  }
  Label(page, "pitch 2.5 mm", 20 * kMm, 176 * kMm);
  Label(page, "proportional", 100 * kMm, 176 * kMm);
  page.AddElement(Text("ABC", "IPAMincho", 20 * kMm, 184 * kMm, 350, 250));

  CPrnStringElement vertical =
      Text("縦書きの見本（ＡＢ12）", "@ＭＳ 明朝", 185 * kMm, 136 * kMm, 500, -1);
  // An escapement of 90 turns the text for vertical writing.
  vertical.PutEscapement(90);
  page.AddElement(vertical);

  struct Attribute {
    int bits;
    const char* label;
  };
  const Attribute attributes[] = {{PRN_ATTR_BRUSH, "塗り 1"},
                                  {PRN_OVER_LINE, "上線 2"},
                                  {PRN_UNDER_LINE, "下線 4"},
                                  {PRN_UNDER_LINE2, "二重 8"},
                                  {PRN_STRUCK_OUT, "取消 20"}};
  // One sample per attribute, 34 mm apart on the line y = 200 mm. All share one brush at shade 25,
  // which the fill attribute uses.
  for (int i = 0; i < 5; ++i) {
    CPrnStringElement s =
        Text(attributes[i].label, "ＭＳ 明朝", (20 + i * 34) * kMm, 200 * kMm, 500, -1);
    CPrnBrush brush = Brush(-1, 25);
    s.PutAttribute(attributes[i].bits, &brush);
    page.AddElement(s);
  }
}

}  // namespace

bool WriteProofBitmap(const std::filesystem::path& path) {
  const int width = 64, height = 48;
  // Each row is padded to a multiple of 4 bytes. Here 64 * 3 = 192 already is one, so the stride
  // is 192 and the file is 54 + 192 * 48 = 9270 bytes.
  const int stride = (width * 3 + 3) / 4 * 4;
  std::string bmp = "BM";
  // A 14-byte file header (size, reserved, pixel offset 54), then a 40-byte info header.
  Put(bmp, 54 + stride * height, 4);
  Put(bmp, 0, 4);
  Put(bmp, 54, 4);
  Put(bmp, 40, 4);
  Put(bmp, width, 4);
  // A positive height makes the rows run bottom-up, so the first row written is the bottom of the
  // picture.
  Put(bmp, height, 4);
  Put(bmp, 1, 2);
  Put(bmp, 24, 2);
  Put(bmp, 0, 4);
  Put(bmp, stride * height, 4);
  // 2835 pixels per metre in each direction, about 72 dpi.
  Put(bmp, 2835, 4);
  Put(bmp, 2835, 4);
  Put(bmp, 0, 4);
  Put(bmp, 0, 4);
  for (int row = 0; row < height; ++row) {  // bottom-up
    // y counts from the top. Row 0 is y = 47, so the dark stripe y < 8 is the last eight rows
    // written.
    const int y = height - 1 - row;
    std::string line;
    for (int x = 0; x < width; ++x) {
      // Blue to red across, a dark stripe along the top.
      const int r = x * 255 / (width - 1), b = 255 - r, g = y < 8 ? 0 : 160;
      // Pixels are stored blue, green, red.
      line.push_back(static_cast<char>(b));
      line.push_back(static_cast<char>(g));
      line.push_back(static_cast<char>(r));
    }
    line.resize(stride, '\0');
    bmp += line;
  }
  // A file that cannot be written is named with the system's reason: it lies in the
  // temporary folder, which the user may not know is full or missing.
  errno = 0;
  // The file is created or truncated, readable only by its owner, and not passed on to child
  // processes.
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  size_t done = 0;
  while (file >= 0 && done < bmp.size()) {
    const ssize_t wrote = write(file, bmp.data() + done, bmp.size() - done);
    // An interrupted write is retried. A write of zero or an error stops the loop, and the
    // shortfall is reported below.
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) break;
    done += static_cast<size_t>(wrote);
  }
  // A failure with errno unset, such as a write that returned zero, is reported as EIO.
  int error = file < 0 || done < bmp.size() ? (errno != 0 ? errno : EIO) : 0;
  // A failing close counts only when everything before it succeeded, so an earlier cause is never
  // replaced.
  if (file >= 0 && close(file) != 0 && error == 0) error = errno;
  if (error != 0) NoteWriteFailure(path, error);
  return error == 0;
}

std::unique_ptr<CPrnPage> BuildProofSheet() {
  auto page = std::make_unique<CPrnPage>();
  page->SelectPaperByName("A4Y");
  page->AddElement(Text("VellForm proof sheet", "ＭＳ ゴシック", 20 * kMm, 8 * kMm, 500, -1));
  Figures(*page);
  Texts(*page);
  CPrnBMPImageElement bitmap;
  bitmap.PutPos(CPrnPos(20 * kMm, 220 * kMm));
  bitmap.PutSize(CPrnSize(40 * kMm, 30 * kMm));
  // The picture is added only when its file can be used, but its label below is always added.
  if (bitmap.PutDataName("proof.bmp") == PRN_OK) page->AddElement(bitmap);
  Label(*page, "24-bit BMP", 20 * kMm, 252 * kMm);
  return page;
}
