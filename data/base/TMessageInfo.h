#pragma once
#include <string>

// One row of a message catalogue: its three-digit code, its text and the message-box type
// (the icon; the button is OK).
struct CTMessageInfo {
  std::string Code;
  std::string Message;
  unsigned Type = 0;
};
