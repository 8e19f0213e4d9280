#pragma once
#include <memory>
#include <string>
#include <vector>

class CPCCust;
class CPrnPage;

// The proof of a form's fixed part, without a print job: one page of the form's paper with
// the figures and file-member fields of its FIX window. The text file members of the job's
// value store go into the fields with the same ID (so that conditions see them too), and
// every element is shifted by the window's start. Null when the job has no form of the name
// or the form no FIX window. The names of the pictures left out (a bitmap figure or a bitmap
// field's value whose file is missing, outside the folder or no picture) are added to
// leftOut, in page order, each time one is met.
std::unique_ptr<CPrnPage> BuildFieldsPage(CPCCust& job, const std::string& formName,
                                          std::vector<std::string>* leftOut = nullptr);
