#pragma once
// Copies of the face table's font files, which fontconfig finds in a font folder of the test
// (the copies themselves, or links to them kept elsewhere) instead of the installed files,
// under a font configuration of the test's own with its cache made. A copy cut short after
// the cache was made stays listed, as a font file damaged since fontconfig listed it. A body
// of the test runs in a child process under such a configuration.
#include <fontconfig/fontconfig.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "platform/print/PrnFonts.h"
#include "support/Command.h"

struct FontCopies {
  std::filesystem::path config;                        // for FONTCONFIG_FILE
  std::map<std::string, std::filesystem::path> files;  // each family's copy
};

// The copies go into `copies`; fontconfig lists them in `fontFolder`, by links when it is
// another folder. `config` includes the system's configuration, rejects the installed files of
// the face table's families and keeps its cache in `cache`.
inline FontCopies MakeFontCopies(const std::filesystem::path& copies,
                                 const std::filesystem::path& fontFolder,
                                 const std::filesystem::path& config,
                                 const std::filesystem::path& cache) {
  namespace fs = std::filesystem;
  fs::create_directories(copies);
  fs::create_directories(fontFolder);
  fs::create_directories(config.parent_path());
  FontCopies made{config, {}};
  std::ostringstream rejected;
  for (const std::string& family : PrnFaceTableFamilies()) {
    const fs::path installed = fs::canonical(PrnFamilyFile(family).value().path);
    const fs::path copy = copies / installed.filename();
    fs::copy_file(installed, copy, fs::copy_options::overwrite_existing);
    if (fontFolder != copies) fs::create_symlink(copy, fontFolder / installed.filename());
    made.files[family] = copy;
    std::istringstream files(CommandOutput("fc-list -f '%{file}\\n' ':family=" + family + "'"));
    for (std::string file; std::getline(files, file);) {
      rejected << "<glob>" << file << "</glob>";
    }
  }
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n"
                        << "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                        << "<fontconfig><cachedir>" << cache.string() << "</cachedir><dir>"
                        << fontFolder.string() << "</dir><selectfont><rejectfont>" << rejected.str()
                        << "</rejectfont></selectfont>"
                        << "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
                        << "</fontconfig>\n";
  // Only the test's folder: the system's caches are not the test's to write.
  CommandOutput("FONTCONFIG_FILE='" + config.string() + "' fc-cache '" + fontFolder.string() +
                "' 2>&1");
  return made;
}

// Cuts a font file to its first 4 KB in place, so that the folder, and with it fontconfig's
// cache of it, stays as it was.
inline void CutFontFile(const std::filesystem::path& file) {
  std::filesystem::resize_file(file, 4096);
}

// Fills one table of a font file (its four-letter tag, such as "glyf" or "loca") with the byte
// in place, from the fraction `from` of its length to its end: the file still opens and lists
// its characters, but the glyphs the part held are gone, as in a file damaged since it was
// listed (in the IPA fonts the figures' glyphs stand in the first twentieth of the glyph
// table, the kanji's after it). False when the file has no such table.
inline bool OverwriteFontTable(const std::filesystem::path& file, const std::string& tag, char byte,
                               double from = 0) {
  std::fstream font(file, std::ios::in | std::ios::out | std::ios::binary);
  const auto number = [&](std::streamoff at, int bytes) {
    font.seekg(at);
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<unsigned char>(font.get());
    return value;
  };
  const std::uint32_t tables = number(4, 2);
  for (std::uint32_t i = 0; i < tables && font; ++i) {
    const std::streamoff entry = 12 + 16 * static_cast<std::streamoff>(i);
    std::string name(4, '\0');
    font.seekg(entry);
    font.read(name.data(), 4);
    if (name != tag) continue;
    const std::uint32_t offset = number(entry + 8, 4), length = number(entry + 12, 4);
    const auto kept = static_cast<std::uint32_t>(length * from);
    font.seekp(offset + kept);
    const std::string filler(length - kept, byte);
    font.write(filler.data(), static_cast<std::streamsize>(filler.size()));
    return static_cast<bool>(font.flush());
  }
  return false;
}

// Runs the body in a child process whose fontconfig reads the configuration file; the child's
// exit status (the body's answer), -1 when it did not end by itself.
inline int UnderFontConfig(const std::filesystem::path& config, const std::function<int()>& body) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    FcInitReinitialize();
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
