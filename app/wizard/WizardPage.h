#pragma once
#include "platform/ui/PropertySheet.h"

class CJvHjPropSheet;

// A page of the wizard: it reaches the wizard sheet, which holds the run's shared state.
class CJvHjPage : public CPropertyPage {
 public:
  using CPropertyPage::CPropertyPage;

 protected:
  CJvHjPropSheet& Sheet() const;
};
