#pragma once
// The small definitions of the job model (JobModel.h): one to four forms, each a FIX, SPREAD
// or NEST form, on A4 or free paper, with one NODATA for the whole definition.
#include <filesystem>
#include <string>
#include <vector>

// One form of a model definition: its kind ('F' FIX, 'S' SPREAD, 'N' NEST), the levels of a
// NEST form (1 to 3; levels 2 and 3 are held back) and its paper.
struct ModelForm {
  char kind = 'F';
  int levels = 1;
  bool freePaper = false;
};

struct ModelForms {
  std::vector<ModelForm> forms;
  int noData = 1;
  int Count() const { return static_cast<int>(forms.size()); }
  // The kind of form `k` (1-based); 0 for a number that names no form.
  char KindOf(int k) const { return k >= 1 && k <= Count() ? forms[k - 1].kind : 0; }
  // Letters and digits only, as a test name takes them: "N2F0" is a NEST form of two levels,
  // a FIX form, NODATA 0; a lower-case letter marks free paper.
  std::string Name() const;
};

// Every kind in every position of definitions of one to four forms, each with NODATA 0 and
// 1; the levels of the NEST forms and the paper vary from one definition to the next.
std::vector<ModelForms> ModelDefinitions();

// Writes the definition. Form K shows its name "FK" and the file member MK on its FIX window;
// a SPREAD form has the block BK of the members DK and EK, three blocks a page; a NEST form
// the block NK whose levels all show the member RK, six lines a page, NEXTPAGE=2.
void WriteModelDefinition(const ModelForms& forms, const std::filesystem::path& path);
