#pragma once

// The process-wide print and view mask modes. The data-store layer sets the print mode when
// it reads a data set's information; the form library reads it to mask marked fields.
// 0 means no masking.
void SetPrintMaskMode(int mode);
int GetPrintMaskMode();
void SetViewMaskMode(int mode);
int GetViewMaskMode();
