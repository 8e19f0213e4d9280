/*
 * Builds the model's test definitions and writes them as definition files. ModelDefinitions lists
 * every arrangement of FIX, SPREAD and NEST forms over one to four positions, each with NODATA 0
 * and 1. WriteModelDefinition then gives each form its own page section, built by FormBody from
 * the same FIX window plus a SPREAD or NEST block.
 */
#include "JobModelForms.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Indexed by a base-3 digit in ModelDefinitions: 0 FIX, 1 SPREAD, 2 NEST.
const char kKinds[] = {'F', 'S', 'N'};

// Form k shows the string Fk and the member Mk, so pages show which form they came from.
std::string FixWindow(int k) {
  const std::string n = std::to_string(k);
  return "&FIX\n%STRING\nSTART=1000,1000\nVALUE=F" + n + "\n%END\n%FILEMEMBER\n!M" + n +
         "\nATR=1\nSTART=1000,2000\nWIDTH=5000,600\nWIDTHFIELD=8,1\n!END\n%END\n&END\n";
}

std::string Field(const std::string& member, const std::string& start) {
  return "!" + member + "\nATR=1\nSTART=" + start + "\nWIDTH=1,1\nWIDTHFIELD=8,1\n!END\n";
}

// Each level shows the same member Rk, one line high.
std::string Level(int level, int k) {
  return "#RECORDMEMBER\nLEVEL=" + std::to_string(level) + "\nLINE=1,0\n%DATAMEMBER\n!R" +
         std::to_string(k) + "\nATR=1\nSTART=1,B0\nWIDTH=8,1\nWIDTHFIELD=8,1\n!END\n%END\n#END\n";
}

// Any kind other than 'S' or 'N' gets a FIX body.
std::string FormBody(const ModelForm& form, int k, int noData) {
  const std::string n = std::to_string(k);
  const std::string paper =
      form.freePaper ? "PAPER=PRN_FREE\nPAPERWIDTH=2100\nPAPERLENGTH=2970\n" : "PAPER=PRN_A4Y\n";
  // NODATA is the definition's, so every form carries the same value.
  const std::string head = paper + "NODATA=" + std::to_string(noData) + "\n";
  switch (form.kind) {
    case 'S':
      return "FORMATKIND=SPREAD\n" + head + FixWindow(k) + "&BLOCK B" + n +
             "\nREP_Y=3,1\nBLOCKSTART=1000,3000\nXWIDTH=2000,2000\nYWIDTH=600\n" +
             Field("D" + n, "0,0") + Field("E" + n, "1,0") + "&END\n";
    case 'N': {
      std::string levels;
      for (int level = 1; level <= form.levels; ++level) levels += Level(level, k);
      return "FORMATKIND=NEST\n" + head + FixWindow(k) + "&BLOCK N" + n +
             "\nREP=6\nNEXTPAGE=2\nBLOCKSTART=1000,3000\nXWIDTH=1000\nYWIDTH=400\n" + levels +
             "&END\n";
    }
    default:
      return "FORMATKIND=FIX\n" + head + FixWindow(k);
  }
}

}  // namespace

std::string ModelForms::Name() const {
  std::string name;
  for (const ModelForm& form : forms) {
    // Free paper turns the kind letter into lower case, so a free SPREAD form shows as 's'.
    const char kind = form.freePaper ? static_cast<char>(form.kind - 'A' + 'a') : form.kind;
    name += kind;
    if (form.kind == 'N') name += std::to_string(form.levels);
  }
  return name + std::to_string(noData);
}

std::vector<ModelForms> ModelDefinitions() {
  std::vector<ModelForms> all;
  int serial = 0;
  for (int count = 1; count <= 4; ++count) {
    int combinations = 1;
    // The count of arrangements is 3 to the power of the forms, e.g. 9 for two forms.
    for (int i = 0; i < count; ++i) combinations *= 3;
    for (int c = 0; c < combinations; ++c) {
      for (int noData : {0, 1}) {
        ModelForms model;
        model.noData = noData;
        // The digits of c, lowest first, pick the kinds: for two forms c=5 gives N, then S.
        for (int i = 0, rest = c; i < count; ++i, rest /= 3) {
          // The serial runs over all definitions, so levels and paper shift from one definition to
          // the next; the first form of all gets serial 1, two levels, A4 paper.
          ++serial;
          model.forms.push_back({kKinds[rest % 3], 1 + serial % 3, serial % 5 == 0});
        }
        all.push_back(model);
      }
    }
  }
  return all;
}

void WriteModelDefinition(const ModelForms& forms, const fs::path& path) {
  std::string text =
      "/MACROINF\n/END\n/USERINF\n/END\n/FILEINF\nFILECNT=" + std::to_string(forms.Count()) + "\n";
  for (int k = 1; k <= forms.Count(); ++k) {
    text += std::to_string(k) + "=FORM" + std::to_string(k) + "\n";
  }
  text += "/END\n";
  for (int k = 1; k <= forms.Count(); ++k) {
    text += "/PAGEINF FORM" + std::to_string(k) + "\n" +
            FormBody(forms.forms[k - 1], k, forms.noData) + "/END\n";
  }
  // Every LF becomes CR LF.
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << crlf;
}
