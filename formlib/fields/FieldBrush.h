#pragma once

// The NET_KIND value of a field read as the brush of its text and of its background box.
// Each answer is the hatch style or shade the value selects, or the given value when it
// selects none.

// Hatch of the text's brush: the first of the bits 1, 2, 4, 8, 16, 32.
int FieldStringHatch(int kind, int style);
// Shade of the text (per cent); the combined shades are tested before their single bits.
int FieldStringShade(int kind, int shade);
// Hatch of the background box: the first of the bits 0x200 to 0x4000. A text shade (bit
// 0x2000000) gives the box nothing, though its bits overlap the box hatches.
int FieldBoxHatch(int kind, int style);
// Shade of the background box (per cent).
int FieldBoxShade(int kind, int shade);
