/*
 * Fills the print values of one region's attachment forms before printing. Each print field takes
 * the user's stored value when its flag is 1, otherwise a default built from the region's
 * declaration texts or the given year. SetFormHeader fills the old-form attachments and
 * SetFormHeaderN the new ones. Both throw for an unknown region code or form id, and return
 * without change when the chosen attachment is absent. The new power of attorney picks tax-item
 * rows or a single tax-name field by its YousikiVersion, and the new forms take the client name
 * from IraiMeishouDefault.
 */
#include <string>

#include "data/base/JVUty.h"
#include "data/regions/JVTiiki.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"

namespace {

constexpr const char* kPowerOfAttorney = "SOZ070";
constexpr const char* kPreparedStatement = "SOZ050";  // paragraph 1
constexpr const char* kReviewedStatement = "SOZ040";  // paragraph 2
constexpr const char* kFixedAssetTax = "固定資産";
// The widest client name the new forms print.
constexpr int kIraiMeishouBytes = 106;

// An input item's print value: the stored value when the user marked it entered (flag 1),
// otherwise the default.
void Fill(std::string& print, int flag, const std::string& value, const std::string& byDefault) {
  // Every flag value other than 1, including 0 and 2, takes the default.
  print = flag == 1 ? value : byDefault;
}

// The client's address and phone on any of the forms.
void FillClientContact(IraiEntries& e, const SinkokushoData& r) {
  // The address default joins the two address parts with no separator.
  Fill(e.IraiAddressPrint, e.IraiAddressFlag, e.XoENEA_IraiAddress,
       r.XoENEA_Address1 + r.XoENEA_Address2);
  Fill(e.IraiTel1Print, e.IraiTel1Flag, e.XoENEA_IraiTel1, r.XoENEA_SyoyuuTel1);
  Fill(e.IraiTel2Print, e.IraiTel2Flag, e.XoENEA_IraiTel2, r.XoENEA_SyoyuuTel2);
  Fill(e.IraiTel3Print, e.IraiTel3Flag, e.XoENEA_IraiTel3, r.XoENEA_SyoyuuTel3);
}

// The items the old and the new statements' section 1 share.
template <class Section>
void FillStatementClient(Section& s, const SinkokushoData& r, const std::string& year,
                         const std::string& clientName) {
  Fill(s.ZeimokuPrint, s.ZeimokuFlag, s.Zeimoku, kFixedAssetTax);
  Fill(s.SinkokuNendoPrint, s.SinkokuNendoFlag, s.SinkokuNendo, year);
  Fill(s.IraiMeishouPrint, s.IraiMeishouFlag, s.XoENEA_IraiMeishou, clientName);
  FillClientContact(s, r);
}

// The first tax-item row of a power of attorney: the tax item and the year.
void FillFirstTaxItem(CJvZeimuShousho_ZeiNen& row, const std::string& year) {
  Fill(row.ZeimokuPrint, row.ZeimokuFlag, row.Zeimoku, kFixedAssetTax);
  Fill(row.NendoPrint, row.NendoFlag, row.Nendo, year);
}

template <class Section>
void FillOldStatement(Section* s, const SinkokushoData& r, const std::string& year) {
  if (s == nullptr) return;
  FillStatementClient(*s, r, year, r.XoENEA_Simei1);
  Fill(s->ZeiriMeishouPrint, s->ZeiriMeishouFlag, s->XoENEA_ZeiriMeishou,
       r.XoENEA_ZeirisiName1 + r.XoENEA_ZeirisiName2);
  Fill(s->ZeiriTel1Print, s->ZeiriTel1Flag, s->XoENEA_ZeiriTel1, r.XoENEA_ZeirisiTel1);
  Fill(s->ZeiriTel2Print, s->ZeiriTel2Flag, s->XoENEA_ZeiriTel2, r.XoENEA_ZeirisiTel2);
  Fill(s->ZeiriTel3Print, s->ZeiriTel3Flag, s->XoENEA_ZeiriTel3, r.XoENEA_ZeirisiTel3);
}

template <class Section>
void FillNewStatement(Section* s, const SinkokushoData& r, const std::string& year,
                      const std::string& clientName) {
  if (s == nullptr) return;
  FillStatementClient(*s, r, year, clientName);
  Fill(s->SyomenTel1Print, s->SyomenTel1Flag, s->XoENEA_SyomenTel1, r.XoENEA_ZeirisiTel1);
  Fill(s->SyomenTel2Print, s->SyomenTel2Flag, s->XoENEA_SyomenTel2, r.XoENEA_ZeirisiTel2);
  Fill(s->SyomenTel3Print, s->SyomenTel3Flag, s->XoENEA_SyomenTel3, r.XoENEA_ZeirisiTel3);
}

template <class Statement>
auto* Section1Of(const std::unique_ptr<Statement>& statement) {
  // A missing statement yields null, which makes the fill functions return without change.
  return statement ? &statement->Section1 : nullptr;
}

}  // namespace

TiikiData* CJVTiiki::FormRegion(const std::string& code) const {
  // Throws instead of returning null, so callers always get a region.
  if (!IsExist(code)) Throw("NOT EXIST TIIKI CODE");
  return GetData(code);
}

std::string CJVTiiki::IraiMeishouDefault(const SinkokushoData& r) const {
  // With no client set, m_ClientKind is empty and the client counts as not a corporation.
  const bool corporation = m_ClientKind && m_ClientKind() == 1;
  // Falls back to the name alone when the client is not a corporation or the title or
  // representative is empty. A corporation with an empty name but both other parts gets an empty
  // default.
  if (!corporation || r.DaiYakusyoku.empty() || r.XoENEA_Simei2.empty()) return r.XoENEA_Simei1;
  if (r.XoENEA_Simei1.empty()) return std::string();
  std::string name = r.XoENEA_Simei1 + " " + r.DaiYakusyoku + " " + r.XoENEA_Simei2;
  // The cut applies only above 106 bytes; a name of exactly 106 bytes is kept whole.
  if (Cp932Length(name) > kIraiMeishouBytes) name = m_Uty.CutString(name, kIraiMeishouBytes, 1);
  return name;
}

void CJVTiiki::SetFormHeader(const std::string& code, const std::string& formId, int year) {
  Traced("SetFormHeader()", [&] {
    TiikiData* region = FormRegion(code);
    const SinkokushoData& r = region->Sinkokusho;
    // The year prints as plain decimal, so 31 gives "31".
    const std::string yearText = StrFormat("%d", year);
    if (formId == kPowerOfAttorney) {
      CJvZeimuShousho* z = region->ZeimuShoushoOld.get();
      if (z == nullptr) return;
      Fill(z->MeishouPrint, z->MeishouFlag, z->XoENEA_Meishou,
           r.XoENEA_ZeirisiName1 + r.XoENEA_ZeirisiName2);
      Fill(z->JimusyoTel1Print, z->JimusyoTel1Flag, z->XoENEA_JimusyoTel1, r.XoENEA_ZeirisiTel1);
      Fill(z->JimusyoTel2Print, z->JimusyoTel2Flag, z->XoENEA_JimusyoTel2, r.XoENEA_ZeirisiTel2);
      Fill(z->JimusyoTel3Print, z->JimusyoTel3Flag, z->XoENEA_JimusyoTel3, r.XoENEA_ZeirisiTel3);
      // The old power of attorney always defaults to the name alone, without the corporation rule.
      Fill(z->IraiMeishouPrint, z->IraiMeishouFlag, z->XoENEA_IraiMeishou, r.XoENEA_Simei1);
      FillClientContact(*z, r);
      // Only the first tax-item row is filled; the others are left as they are.
      FillFirstTaxItem(z->ZeiNen[0], yearText);
    } else if (formId == kPreparedStatement) {
      FillOldStatement(Section1Of(region->ZeiHou3321Old), r, yearText);
    } else if (formId == kReviewedStatement) {
      FillOldStatement(Section1Of(region->ZeiHou3322Old), r, yearText);
    } else {
      Throw("NOT EXIST FORMID");
    }
  });
}

void CJVTiiki::SetFormHeaderN(const std::string& code, const std::string& formId, int year) {
  Traced("SetFormHeaderN()", [&] {
    TiikiData* region = FormRegion(code);
    const SinkokushoData& r = region->Sinkokusho;
    const std::string yearText = StrFormat("%d", year);
    if (formId == kPowerOfAttorney) {
      CJvZeimuShoushoN* z = region->ZeimuShoushoNew.get();
      if (z == nullptr) return;
      // Version 0 keeps tax-item rows and the plain name default. Any other version fills
      // Zeimokumei1 and uses the corporation name rule.
      const bool taxItemRows = z->YousikiVersion == 0;
      Fill(z->IraiMeishouPrint, z->IraiMeishouFlag, z->XoENEA_IraiMeishou,
           taxItemRows ? r.XoENEA_Simei1 : IraiMeishouDefault(r));
      FillClientContact(*z, r);
      if (taxItemRows) {
        FillFirstTaxItem(z->ZeiNen[0], yearText);
      } else {
        Fill(z->Zeimokumei1Print, z->Zeimokumei1Flag, z->Zeimokumei1, kFixedAssetTax);
      }
    } else if (formId == kPreparedStatement) {
      FillNewStatement(Section1Of(region->ZeiHou3321New), r, yearText, IraiMeishouDefault(r));
    } else if (formId == kReviewedStatement) {
      FillNewStatement(Section1Of(region->ZeiHou3322New), r, yearText, IraiMeishouDefault(r));
    } else {
      // Both fills reject any form id other than the three form constants.
      Throw("NOT EXIST FORMID");
    }
  });
}
