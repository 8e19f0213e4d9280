#pragma once
#include <string>

// What a job's status says, in the words of the job API (vellform/CPCCust.h): "a call out of
// order: a block or record left open, or a call where none may be made" for 13. A status the
// API does not name is "status N"; the status of a damaged or missing font names the font
// and why when the print layer knows it.
std::string JobStatusMeaning(int status);
