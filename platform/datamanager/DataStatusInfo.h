#pragma once
#include <string>
#include <vector>

// One data status the data manager knows: its flag value and the name it shows. A status
// without a name of its own has an empty name.
struct DataStatusInfo {
  long Flag = 0;
  std::string Name;
};

// The data manager's data statuses in flag order (0 to 3), so that a place in this list is
// the flag value the list column holds. Answers 1.
int TraxDTMGetDataStatusInfo(std::vector<DataStatusInfo>* statuses);
