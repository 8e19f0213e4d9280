#pragma once
#include <memory>
#include <vector>

#include "platform/print/CPrnPrintElement.h"

// The elements an item or a field appends when it is drawn; the caller owns them.
using PrnElements = std::vector<std::unique_ptr<CPrnPrintElement>>;
