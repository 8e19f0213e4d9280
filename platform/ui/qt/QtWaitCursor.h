#pragma once
#include "platform/ui/WaitCursor.h"

// The hourglass as the application's override cursor; nested begins need as many ends.
class QtWaitCursor : public IWaitCursor {
 public:
  void Begin() override;
  void End() override;
};
