#include "platform/datamanager/DataStatusInfo.h"

int TraxDTMGetDataStatusInfo(std::vector<DataStatusInfo>* statuses) {
  if (statuses == nullptr) return 0;
  // Flag 0 is a data set whose status nobody set: it has no name.
  *statuses = {{0, ""}, {1, "作成完了"}, {2, "作成完了(電子変換済)"}, {3, "作成完了(印刷済)"}};
  return 1;
}
