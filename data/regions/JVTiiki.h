#pragma once
#include <functional>
#include <string>

#include "data/codes/JVCodeData.h"
#include "data/regions/TiikiData.h"

class CJVKanyosaki;

// The client's declaration regions (the municipalities that receive its fixed-asset-tax
// returns) with the tax-agent attachments of each region: the power of attorney and the two
// tax-accountant-act statements, in the old or the new forms as the client's
// ZeimuDairiSheetFlag selects (1 the old forms, any other value the new ones). The table
// reads, holds, writes and frees only the selected set.
class CJVTiiki : public CJVCodeTable<TiikiData> {
 public:
  QUENBY_RUNTIME_CLASS(CJVTiiki)

  CJVTiiki();
  ~CJVTiiki() override;

  // Stores the client settings object (not owned). Only the new forms' name rule reads it,
  // for the client kind (KanyosakiData::HojinKojinKubun, 1 = corporation), when a form
  // header is filled. A template so that this header needs no more than a declaration of
  // CJVKanyosaki; any type whose GetData() yields HojinKojinKubun serves.
  template <class Client = CJVKanyosaki>
  void SetKanyosaki(Client* client) {
    m_ClientKind = [client] { return client != nullptr ? client->GetData()->HojinKojinKubun : 0; };
  }
  // 1 selects the old forms, any other value the new forms; set before Read.
  void SetZeimuDairiSheetFlag(int flag) { m_ZeimuDairiSheetFlag = flag; }
  int GetZeimuDairiSheetFlag() const { return m_ZeimuDairiSheetFlag; }

  TiikiPrintSettings GetPrintSettingsDEF() const { return m_PrintSettingsDEF; }
  void SetSinkokushoDataDEF(SinkokushoData* texts) const;

  void ClearData() override;
  int Insert(const std::string& code, const std::string& name) override;
  // Appends the data set's regions in DataCounter order, then reads the attachments of the
  // selected set.
  void Read(CTraxWndProcessingMsg* progress) override;
  // Replaces the data set's rows of JvTiiki and of the nine attachment tables of the
  // selected set, in one transaction.
  void Write(CTraxWndProcessingMsg* progress) override;

  // The form-header fill of one region and form ("SOZ070" the power of attorney, "SOZ050"
  // the paragraph-1 statement, "SOZ040" the paragraph-2 statement): every print field takes
  // its value where the user marked it entered, else a default from the region or the year.
  // SetFormHeader fills the old forms, SetFormHeaderN the new ones.
  void SetFormHeader(const std::string& code, const std::string& formId, int year);
  void SetFormHeaderN(const std::string& code, const std::string& formId, int year);

 private:
  bool OldForms() const { return m_ZeimuDairiSheetFlag == 1; }
  void ReadRegions(CTraxWndProcessingMsg* progress);
  void _ReadZeimuShousho(CTraxWndProcessingMsg* progress);
  void _ReadZeiHou3321(CTraxWndProcessingMsg* progress);
  void _ReadZeiHou3322(CTraxWndProcessingMsg* progress);
  void WriteAttachments();
  // The region of the code for the form-header fill ("NOT EXIST TIIKI CODE").
  TiikiData* FormRegion(const std::string& code) const;
  // The new forms' default for the client's name: name, title and representative of a
  // corporation, cut to 106 CP932 bytes; the name alone otherwise.
  std::string IraiMeishouDefault(const SinkokushoData& texts) const;

  TiikiPrintSettings m_PrintSettingsDEF;
  int m_ZeimuDairiSheetFlag = 0;
  std::function<int()> m_ClientKind;
};
