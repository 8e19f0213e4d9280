#pragma once

// The double nearest the decimal that a float stands for: its shortest round-trip text, the
// number its caller wrote (0.29f is 0.29, not the 0.28999999… of its binary value widened).
// NaN and the infinities stay what they are.
double FloatDecimal(float value);
