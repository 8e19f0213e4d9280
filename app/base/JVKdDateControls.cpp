/*
 * Passes an era selection on only when it differs from the stored era, which SetEraMode also
 * refreshes.
 */
#include "app/base/JVKdDateControls.h"

void CJVKdEraCombo::SetEraMode(int era) {
  CKdEraCombo::SetEraMode(era);
  era_ = CKdEraCombo::GetEraMode();
}

void CJVKdEraCombo::OnReflectSelChange() {
  const int era = GetEraMode();
  if (era == era_) return;
  era_ = era;
  CKdEraCombo::OnSelchange();
}
