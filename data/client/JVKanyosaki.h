#pragma once
#include "data/base/ComObject.h"
#include "data/client/KanyosakiData.h"
#include "data/era/WarekiYMD.h"

class CJVDB;

// The settings of the one client whose data set is loaded: its row of JvKanyosaki and its six
// print-settings rows, read once by the load, which then copies the client information in
// (CJVDB::CopyKomonsakiInfo). Nothing writes the settings back; only the interim method is
// changed in memory, by the wizard.
class CJVKanyosaki : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVKanyosaki)

  // The message when the data set holds no settings row for the client.
  static constexpr const char* kNoSettingsMessage = "関与先情報が存在しません。";

  void SetDB(CJVDB* db) { m_pDB = db; }
  // The record itself; valid while this object lives.
  KanyosakiData* GetData() { return &m_Data; }
  const KanyosakiData* GetData() const { return &m_Data; }

  // Reads the client's row of JvKanyosaki, corrects the interim method and date, then reads
  // the six print-settings tables. A client without its row stops the load.
  void Read();
  // The last day of the first half of a business year: the empty date for an individual,
  // and for a year that is not twelve months long.
  WarekiYMD GetCyuukanDate(WarekiYMD from, WarekiYMD to) const;

  // The print-settings readers; a table without the client's row leaves its section zero.
  void ReadShougakuInfo();
  void ReadGetugakuInfo();
  void ReadShoukyakuYoteiInfo();
  void ReadKicyuSyutokuInfo();
  void ReadKicyuJyokyakukuInfo();
  void ReadGensonInfo();

 private:
  // The client kind of the session's client information: 1 corporation, 2 individual.
  long ClientKind() const;

  KanyosakiData m_Data;
  CJVDB* m_pDB = nullptr;
};
