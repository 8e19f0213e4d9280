#pragma once
#include <string>

// Paper sizes in 0.1 mm. The named papers ("A3Y" to "10INCH"; "Y" upright, "X" turned) and
// the property paper, the paper the layer prints on when none is named (A4 upright unless set).
bool LookupPaper(const std::string& name, int* width, int* length);
void SetPropertyPaper(int width, int length);
void GetPropertyPaper(int* width, int* length);
