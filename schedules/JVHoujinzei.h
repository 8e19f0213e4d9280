#pragma once
#include "data/base/ComObject.h"

class CJVDB;
class CJVKanyosaki;
class CJVIkkatuGoukei;

// The per-client schedule settings. The container creates, wires and reads them during the
// load; the settings blocks themselves come with the schedules, so Read reads nothing yet.
class CJVHoujinzei : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVHoujinzei)

  void SetDB(CJVDB* db) { m_pDB = db; }
  void SetKanyosaki(CJVKanyosaki* kanyosaki) { m_pKanyosaki = kanyosaki; }
  void SetIkkatuGoukei(CJVIkkatuGoukei* goukei) { m_pIkkatuGoukei = goukei; }
  void Read() {}

 private:
  CJVDB* m_pDB = nullptr;
  CJVKanyosaki* m_pKanyosaki = nullptr;
  CJVIkkatuGoukei* m_pIkkatuGoukei = nullptr;
};
