// quenby-screens --out DIR [--home DIR]: draws every page and dialog into DIR.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/screens/Gallery.h"
#include "platform/ui/qt/QtUi.h"

// Exits with 2 on any unknown or incomplete argument, or with no --out. Exits with 1 when the
// gallery returns no names, and with 0 after printing every name.
int main(int argc, char** argv) {
  std::string out;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (argument == "--home" && i + 1 < argc) {
      // QUENBY_HOME is set before QApplication exists and before anything reads the catalogue.
      setenv("QUENBY_HOME", argv[++i], 1);
    } else {
      std::fprintf(stderr, "usage: quenby-screens --out DIR [--home DIR]\n");
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: quenby-screens --out DIR [--home DIR]\n");
    return 2;
  }
  QApplication app(argc, argv);
  // The Qt UI is installed only around WriteGallery and removed before the result is checked.
  InstallQtUi();
  const QStringList written = WriteGallery(QString::fromStdString(out));
  UninstallQtUi();
  if (written.isEmpty()) {
    std::fprintf(stderr, "quenby-screens: could not write the screens into %s\n", out.c_str());
    return 1;
  }
  // Names are printed one per line as UTF-8.
  for (const QString& name : written) std::printf("%s\n", name.toUtf8().constData());
  return 0;
}
