#pragma once
#include <string>

#include "platform/date/OleDateTime.h"

// A catalogue date ("2012-04-01") or date and time ("2012-04-01 13:05:00") as an OLE date:
// null when the text is empty, invalid when it is neither form or no real date.
COleDateTime ParseIsoDateTime(const std::string& text);
