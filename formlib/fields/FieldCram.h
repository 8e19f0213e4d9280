#pragma once
#include <functional>

// The search of CRAM: the font shrinks 0.05 mm a step until the text fits the field.
struct PCCramInput {
  int width = 0, height = 0;  // of the field, 0.01 mm
  int columns = 0, lines = 0;
  int size = 0;    // the font's own size, 0.01 mm
  int length = 0;  // cells to fit
  int cram = 0;    // above 1: the line count follows the size
};
struct PCCramResult {
  int size = 0;
  int pitch = 0;
  int lines = 0;
};

// Fixed pitch: at each size the pitch steps down from the one reached while it is not below
// the font's average width, until (width / pitch) × lines cells hold the length. The sizes
// are searched by halving instead of one by one; the result is the stepwise one. pitchOf
// gives the average width at a size and must not grow as the size shrinks.
PCCramResult CramFixedPitch(const PCCramInput& in, const std::function<int(int)>& pitchOf);

// Proportional: the largest size 0.1 mm apart from the first tried at which fits answers
// true; fits must stay true as the size shrinks.
PCCramResult CramProportional(const PCCramInput& in, const std::function<bool(int, int)>& fits,
                              const std::function<int(int)>& pitchOf);

// The sizes tried by the searches since the process started (a test hook).
long CramSizeAttempts();
