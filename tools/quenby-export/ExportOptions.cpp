/*
 * Turns the quenby-export command line into an ExportOptions and later puts those options onto the
 * export conditions page. ParseExportOptions checks only the text: values, repeats, and how many
 * names are given. It does not need the data set. ApplyExportOptions runs after the data and the
 * page are loaded and refuses options whose controls the page disables for the client. The helpers
 * above it parse unsigned numbers and form lists and pad two-digit fields.
 */
#include "tools/quenby-export/ExportOptions.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

#include "export/ExportConditions.h"
#include "platform/text/ShownPath.h"

namespace {

// At most 9 characters, so any accepted value is below 10^9 and fits an int. strtol accepts a
// leading '+' or whitespace, but a minus sign or any trailing text is refused.
bool ParseInt(const std::string& text, int& value) {
  if (text.empty() || text.size() > 9) return false;
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || number < 0) return false;
  value = static_cast<int>(number);
  return true;
}

// Comma-separated pieces, each 1, 2, 4, 6, 7 or 8; repeats such as "1,1" are kept. An empty piece
// ("1,,2") is refused, while a single trailing comma yields no extra piece. Empty text gives no
// forms and so fails.
bool ParseForms(const std::string& text, std::vector<int>& forms) {
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    int form = 0;
    if (!ParseInt(part, form) ||
        (form != 1 && form != 2 && form != 4 && form != 6 && form != 7 && form != 8)) {
      return false;
    }
    forms.push_back(form);
  }
  return !forms.empty();
}

// Pads to at least two digits: 5 gives "05", and 123 stays "123".
std::string Two(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

bool ParseExportOptions(int argc, char** argv, ExportOptions& options, std::string& error) {
  std::vector<std::string> names;
  std::set<std::string> given;
  // Forms whose --case was already given; --case itself bypasses the given set, so each form may
  // take one case.
  std::set<int> casesGiven;
  // Records that --print-pdf appeared at all, since its value may be empty and is refused later
  // with its own message.
  bool printPdf = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool takesValue = arg == "--home" || arg == "--date" || arg == "--interim-method" ||
                            arg == "--forms" || arg == "--case" || arg == "--subtotals" ||
                            arg == "--print-pdf" || arg == "--print-forms";
    if (takesValue && i + 1 >= argc) {
      error = arg + " needs a value";
      return false;
    }
    // One value an option: a second one would silently win. --case is given once a form.
    const std::string option = arg == "--interim" ? "--final" : arg;
    if (arg.starts_with("--") && arg != "--case" && !given.insert(option).second) {
      error = (option == "--final" ? std::string("--final or --interim") : arg) + " is given twice";
      return false;
    }
    // An empty file or folder is no option left out (a script's unset variable).
    if ((arg == "--home" || arg == "--print-forms") && argv[i + 1][0] == '\0') {
      error = arg + " needs a folder";
      return false;
    }
    if (arg == "--home") {
      options.home = argv[++i];
    } else if (arg == "--print-pdf") {
      options.printPdf = argv[++i];
      printPdf = true;
    } else if (arg == "--print-forms") {
      options.printForms = argv[++i];
    } else if (arg == "--password-stdin") {
      options.passwordStdin = true;
    } else if (arg == "--final" || arg == "--interim") {
      options.kind = arg == "--final" ? 1 : 2;
    } else if (arg == "--date") {
      int date = 0;
      const std::string value = argv[++i];
      // Only length and digits are checked: any 8 digits pass, so no calendar check is made here.
      if (value.size() != 8 || !ParseInt(value, date)) {
        error = "--date needs YYYYMMDD, not \"" + ShownPath(value) + "\"";
        return false;
      }
      options.date = date;
    } else if (arg == "--interim-method") {
      const std::string value = argv[++i];
      if (value != "1" && value != "2") {
        error = "--interim-method is 1 or 2, not \"" + ShownPath(value) + "\"";
        return false;
      }
      // The character '1' or '2' becomes 1 or 2.
      options.interimMethod = value[0] - '0';
    } else if (arg == "--forms") {
      std::vector<int> forms;
      if (!ParseForms(argv[++i], forms)) {
        error = "--forms takes a list of 1, 2, 4, 6, 7 and 8, not \"" + ShownPath(argv[i]) + "\"";
        return false;
      }
      options.forms = forms;
    } else if (arg == "--case") {
      const std::string value = argv[++i];
      const auto equals = value.find('=');
      int form = 0, outputCase = 0;
      // "2=5" passes; "6=3", "3=1" and "1=6" are refused.
      if (equals == std::string::npos || !ParseInt(value.substr(0, equals), form) ||
          !ParseInt(value.substr(equals + 1), outputCase) ||
          (form != 1 && form != 2 && form != 4 && form != 6) || outputCase < 1 || outputCase > 5 ||
          (form == 6 && outputCase == 3)) {
        error = "--case takes FORM=N with FORM 1, 2, 4 or 6 and N 1 to 5 (not 3 for 6), not \"" +
                ShownPath(value) + "\"";
        return false;
      }
      if (!casesGiven.insert(form).second) {
        error = "--case of form " + std::to_string(form) + " is given twice";
        return false;
      }
      options.cases.emplace_back(form, outputCase);
    } else if (arg == "--subtotals") {
      const std::string value = argv[++i];
      if (value != "yes" && value != "no") {
        error = "--subtotals is yes or no, not \"" + ShownPath(value) + "\"";
        return false;
      }
      options.subtotals = value == "yes";
    } else if (arg.starts_with("--")) {
      error = "unknown option \"" + ShownPath(arg) + "\"";
      return false;
    } else {
      names.push_back(arg);
    }
  }
  // --print-forms only says where the print reads definitions, so it is refused without
  // --print-pdf.
  if (!options.printForms.empty() && !printPdf) {
    error = "--print-forms goes with --print-pdf";
    return false;
  }
  if (names.size() > 2) {
    error = "one database name and one output file only, not also \"" + ShownPath(names[2]) + "\"";
    return false;
  }
  // An empty name is no file: it must not read as "no PDF" or "no export file".
  if (printPdf && options.printPdf.empty()) {
    error = "the PDF file name is empty";
    return false;
  }
  // With --print-pdf the export file may be left out.
  if (names.empty() || (names.size() == 1 && !printPdf)) {
    error = names.empty()
                ? "give a database name and an output file"
                : "give an output file after the database name \"" + ShownPath(names[0]) + "\"";
    return false;
  }
  if (names.size() == 2 && names[1].empty()) {
    error = "the output file name is empty";
    return false;
  }
  options.database = names[0];
  if (names.size() == 2) options.output = names[1];
  return true;
}

// Options are applied in order: the kind first, because its click sets the page's own date, and an
// explicit --date then overwrites that date.
bool ApplyExportOptions(const ExportOptions& options, ExportConditions& page, const CJVData& data,
                        std::string& error) {
  if (options.kind) {
    if (*options.kind == 2 && !page.CyukanEnabled) {
      error = "--interim: this client has no interim date";
      return false;
    }
    if (*options.kind == 1) {
      OnKakuteiClicked(page, data);
    } else {
      OnCyukanClicked(page, data);
    }
  }
  if (options.date) {
    // For 20190401: year 2019 and month 4, so Year "31", Month "04" and Day "01".
    const int year = *options.date / 10000, month = *options.date / 100 % 100;
    page.Year = Two(year - 1988);
    page.Month = Two(month);
    page.Day = Two(*options.date % 100);
  }
  if (options.interimMethod) {
    if (!page.InterimMethodEnabled) {
      error = "--interim-method: the interim method cannot be chosen for this client";
      return false;
    }
    // Method 1 is list index 0, method 2 is index 1.
    page.InterimMethodIndex = *options.interimMethod - 1;
  }
  if (options.forms) {
    // All six boxes are cleared first, so only the listed forms stay chosen.
    page.Box1013 = page.Box1014 = page.Box1019 = page.Box1016 = page.Box1020 = page.Box1022 = false;
    for (int form : *options.forms) {
      // Form 8 falls to Box1022, the last branch; ParseForms lets no other value reach it.
      bool& box = form == 1   ? page.Box1013
                  : form == 2 ? page.Box1014
                  : form == 4 ? page.Box1019
                  : form == 6 ? page.Box1016
                  : form == 7 ? page.Box1020
                              : page.Box1022;
      box = true;
    }
  }
  for (auto [form, outputCase] : options.cases) {
    if (form == 6) {
      // Indexed by the case number, so slot 0 is never read: 1 maps to 0, 2 to 1, 4 to 2 and 5 to
      // 3. Case 3, marked -1, was refused while parsing.
      static constexpr int kShortIndex[] = {0, 0, 1, -1, 2, 3};
      page.List1152 = kOutputCaseCaptionsShort[kShortIndex[outputCase]];
    } else {
      std::string& list = form == 1 ? page.List1143 : form == 2 ? page.List1144 : page.List1151;
      // Case N takes caption N - 1 of the full list.
      list = kOutputCaseCaptions[outputCase - 1];
    }
  }
  if (options.subtotals) page.Box1416 = *options.subtotals;
  return true;
}
