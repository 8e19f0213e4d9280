#include <string>
#include <vector>

#include "data/base/OutsideObject.h"
#include "data/regions/JVTiiki.h"
#include "data/store/JVDB.h"
#include "data/store/SessionRows.h"
#include "platform/text/Format.h"
#include "platform/ui/ProcessingMsg.h"

namespace {

// A statement reads its section 1 from the scan and the rest of the region afterwards; a
// power of attorney reads all of itself from the scan.
template <class Attachment>
concept Statement = requires(Attachment& a) {
  a.Section1;
};

// Scans one attachment table of the data set and gives each region named by a row the
// object read from it (the object of a later row for the same region replaces an earlier
// one); rows of unknown regions are skipped. Statements then read the rest of each region.
template <class Attachment>
void ReadAttachments(CJVTiiki& table, CTraxWndProcessingMsg* progress, const char* message,
                     const char* tableName, std::unique_ptr<Attachment> TiikiData::*place) {
  if (progress != nullptr) progress->SetMessageString(message);
  CJVDB* db = table.GetDB();
  std::vector<std::string> found;
  {
    TableRows rows(table, db, tableName,
                   StrFormat("SELECT * FROM %s WHERE Q7DataKey=%ld", tableName, db->GetDataKey()));
    for (; rows.HasRow(); rows.Next()) {
      auto object = std::make_unique<Attachment>();
      object->SetDB(db);
      const std::string naibuCode = db->GetText(rows.Get(), "TiikiNaibuCode");
      if (!table.IsExistFromNaibuCode(naibuCode)) continue;
      TiikiData* region = table.GetDataFromNaibuCD(naibuCode);
      region->*place = std::move(object);
      if constexpr (Statement<Attachment>) {
        found.push_back(naibuCode);
        (region->*place)->Section1.Read(rows.Get());
      } else {
        (region->*place)->Read(rows.Get());
      }
    }
  }
  if constexpr (Statement<Attachment>) {
    for (const std::string& naibuCode : found) {
      TiikiData* region = table.GetDataFromNaibuCD(naibuCode);
      (region->*place)->ReadTiiki(region->Code, region->NaibuCode, progress);
    }
  }
}

constexpr const char* kZeimuShoushoMessage = "税務代理権限証書情報を読込んでいます。";
constexpr const char* kZeiHou3321Message = "税理士法第33条の2第1項情報を読込んでいます。";
constexpr const char* kZeiHou3322Message = "税理士法第33条の2第2項情報を読込んでいます。";

// The nine tables of each set, emptied for the data set before the regions are written.
constexpr const char* kOldTables[] = {"JvZeimuShousho", "JvZeiHou33211", "JvZeiHou33212",
                                      "JvZeiHou33213",  "JvZeiHou33214", "JvZeiHou33221",
                                      "JvZeiHou33222",  "JvZeiHou33223", "JvZeiHou33224"};
constexpr const char* kNewTables[] = {"JvZeimuShoushoN", "JvZeiHou33211N", "JvZeiHou33212N",
                                      "JvZeiHou33213N",  "JvZeiHou33214N", "JvZeiHou33221N",
                                      "JvZeiHou33222N",  "JvZeiHou33223N", "JvZeiHou33224N"};

// Adds the rows of one attachment of a region, written through the table's session.
template <class Attachment>
void WriteAttachment(Attachment* attachment, CJVDB* db, const TiikiData& region) {
  if (attachment == nullptr) return;
  attachment->SetDB(db);
  if constexpr (Statement<Attachment>) {
    attachment->WriteTiiki(region.Code, region.NaibuCode, nullptr);
  } else {
    attachment->Write(region.Code, region.NaibuCode);
  }
}

}  // namespace

void CJVTiiki::_ReadZeimuShousho(CTraxWndProcessingMsg* progress) {
  Traced("_ReadZeimuShousho()", [&] {
    if (OldForms()) {
      ReadAttachments(*this, progress, kZeimuShoushoMessage, "JvZeimuShousho",
                      &TiikiData::ZeimuShoushoOld);
    } else {
      ReadAttachments(*this, progress, kZeimuShoushoMessage, "JvZeimuShoushoN",
                      &TiikiData::ZeimuShoushoNew);
    }
  });
}

void CJVTiiki::_ReadZeiHou3321(CTraxWndProcessingMsg* progress) {
  Traced("_ReadZeiHou3321()", [&] {
    if (OldForms()) {
      ReadAttachments(*this, progress, kZeiHou3321Message, "JvZeiHou33211",
                      &TiikiData::ZeiHou3321Old);
    } else {
      ReadAttachments(*this, progress, kZeiHou3321Message, "JvZeiHou33211N",
                      &TiikiData::ZeiHou3321New);
    }
  });
}

void CJVTiiki::_ReadZeiHou3322(CTraxWndProcessingMsg* progress) {
  Traced("_ReadZeiHou3322()", [&] {
    if (OldForms()) {
      ReadAttachments(*this, progress, kZeiHou3322Message, "JvZeiHou33221",
                      &TiikiData::ZeiHou3322Old);
    } else {
      ReadAttachments(*this, progress, kZeiHou3322Message, "JvZeiHou33221N",
                      &TiikiData::ZeiHou3322New);
    }
  });
}

void CJVTiiki::WriteAttachments() {
  const long key = m_pDB->GetDataKey();
  COutsideObject<CTraxDBAQuery> query;
  m_pDB->GetSession()->CreateQuery(ReleaseInterface(query));
  for (const char* table : OldForms() ? kOldTables : kNewTables) {
    const std::string name(table);
    // The statement tables' texts have always carried two blanks before WHERE.
    const char* gap = name.rfind("JvZeiHou", 0) == 0 ? "  " : " ";
    if (!query ||
        !query->Execute(StrFormat("DELETE FROM %s%sWHERE Q7DataKey=%ld", table, gap, key), 0)) {
      Throw("DELETE ERROR [" + name + "]");
    }
  }
  for (int i = 0; i < GetDataCount(); ++i) {
    TiikiData* region = GetDataFromIndex(i);
    if (OldForms()) {
      WriteAttachment(region->ZeimuShoushoOld.get(), m_pDB, *region);
      WriteAttachment(region->ZeiHou3321Old.get(), m_pDB, *region);
      WriteAttachment(region->ZeiHou3322Old.get(), m_pDB, *region);
    } else {
      WriteAttachment(region->ZeimuShoushoNew.get(), m_pDB, *region);
      WriteAttachment(region->ZeiHou3321New.get(), m_pDB, *region);
      WriteAttachment(region->ZeiHou3322New.get(), m_pDB, *region);
    }
  }
}
