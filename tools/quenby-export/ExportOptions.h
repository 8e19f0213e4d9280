#pragma once
#include <optional>
#include <string>
#include <vector>

struct ExportConditions;
class CJVData;

// The command line of quenby-export: each condition option stands for a control of the
// wizard's conditions page.
struct ExportOptions {
  std::string home;  // empty: $QUENBY_HOME or the default names
  std::string database;
  std::string output;       // empty with --print-pdf alone: nothing is exported
  std::string printPdf;     // --print-pdf FILE
  std::string printForms;   // --print-forms DIR; empty: ../forms beside the program
  std::optional<int> kind;  // 1 --final, 2 --interim
  std::optional<int> date;  // yyyymmdd of --date
  std::optional<int> interimMethod;
  std::optional<std::vector<int>> forms;   // 1, 2, 4, 6, 7, 8
  std::vector<std::pair<int, int>> cases;  // form, output case
  std::optional<bool> subtotals;
  bool passwordStdin = false;  // --password-stdin: the data password is on standard input
};

// The options, or false with a message saying what is wrong with them.
bool ParseExportOptions(int argc, char** argv, ExportOptions& options, std::string& error);

// Puts the options into the page as its controls would take them. False with a message when
// an option names a control the page disables for this client.
bool ApplyExportOptions(const ExportOptions& options, ExportConditions& page, const CJVData& data,
                        std::string& error);
