/*
 * Builds the client's data containers, links each to the database session and the shared code
 * tables, loads a data set into them behind a progress window, and computes the fixed assets of
 * the current business year. CreateClass must run before ReadData, which uses every container it
 * makes. ReadData reads the client record first, because its year data and code lengths configure
 * everything read after it. It then reads the code tables, then the items that point into them,
 * then computes the assets and small-amount assets, builds the history, and reads the
 * corporate-tax schedules. DeleteClass releases everything, and the destructor calls it.
 */
#include "data/JVData.h"

#include "calc/ShougakuSisanCalc.h"
#include "calc/SisanCalc.h"
#include "data/assets/JVIkkatuGoukei.h"
#include "data/assets/JVIkkatuMeisai.h"
#include "data/assets/JVRireki.h"
#include "data/assets/JVShougakuSisan.h"
#include "data/assets/JVSisan.h"
#include "data/assets/ShougakuSisanData.h"
#include "data/assets/SisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/codes/JVBumon.h"
#include "data/codes/JVGensonGroup.h"
#include "data/codes/JVHonsiten.h"
#include "data/codes/JVSisanSyurui.h"
#include "data/era/JVYMDCalc.h"
#include "data/regions/JVTiiki.h"
#include "data/store/JVDB.h"
#include "platform/ui/ProcessingMsg.h"
#include "schedules/JVBeppyou.h"
#include "schedules/builders/SisanCopyStore.h"
#include "schedules/settings/JVHoujinzei.h"

namespace {

// The three form headers of every region, in the order they are filled.
const char* const kFormIds[] = {"SOZ070", "SOZ050", "SOZ040"};

// Inclusive at both ends, so a date equal to `from` or `to` counts as inside.
bool Between(int ymd, int from, int to) { return from <= ymd && ymd <= to; }

}  // namespace

CJVData::CJVData() = default;

// DeleteClass can throw CJVException; the destructor traces it and shows its message rather than
// letting it leave the destructor.
CJVData::~CJVData() {
  try {
    DeleteClass();
  } catch (CJVException& e) {
    AddExceptionTrace(e, "~CJVData");
    e.ShowMessage();
  }
}

// Each container receives pointers to objects made on earlier lines, so the construction order
// follows the dependencies. CJVSisan gets this object itself as its client source, not the client
// container.
void CJVData::CreateClass() {
  Traced("CreateClass()", [&] {
    try {
      m_pDB = std::make_unique<CJVDB>("MORVA", "Vi13");
      m_pKanyosaki = std::make_unique<CJVKanyosaki>();
      m_pKanyosaki->SetDB(m_pDB.get());
      m_pYMDCalc = std::make_unique<CJVYMDCalc>();
      m_pHonsiten = std::make_unique<CJVHonsiten>();
      m_pHonsiten->SetDB(m_pDB.get());
      m_pBumon = std::make_unique<CJVBumon>();
      m_pBumon->SetDB(m_pDB.get());
      m_pGensonGroup = std::make_unique<CJVGensonGroup>();
      m_pGensonGroup->SetDB(m_pDB.get());
      m_pTiiki = std::make_unique<CJVTiiki>();
      m_pTiiki->SetDB(m_pDB.get());
      m_pTiiki->SetKanyosaki(m_pKanyosaki.get());
      m_pSisanSyurui = std::make_unique<CJVSisanSyurui>();
      m_pSisanSyurui->SetDB(m_pDB.get());
      m_pIkkatuMeisai = std::make_unique<CJVIkkatuMeisai>();
      m_pIkkatuMeisai->SetKanyosaki(m_pKanyosaki.get());
      m_pIkkatuMeisai->SetYMDCalc(m_pYMDCalc.get());
      m_pIkkatuMeisai->SetDB(m_pDB.get());
      m_pIkkatuMeisai->SetHonsiten(m_pHonsiten.get());
      m_pIkkatuMeisai->SetBumon(m_pBumon.get());
      m_pIkkatuGoukei = std::make_unique<CJVIkkatuGoukei>();
      m_pIkkatuGoukei->SetIkkatuMeisai(m_pIkkatuMeisai.get());
      m_pIkkatuGoukei->SetKanyosaki(m_pKanyosaki.get());
      m_pIkkatuGoukei->SetYMDCalc(m_pYMDCalc.get());
      m_pIkkatuGoukei->SetDataSource(m_pDB.get());
      m_pSisan = std::make_unique<CJVSisan>();
      m_pSisan->SetKanyosaki(this);
      m_pSisan->SetDB(m_pDB.get());
      m_pSisan->SetHonsiten(m_pHonsiten.get());
      m_pSisan->SetBumon(m_pBumon.get());
      m_pSisan->SetGensonGroup(m_pGensonGroup.get());
      m_pSisan->SetTiiki(m_pTiiki.get());
      m_pSisan->SetSisanSyurui(m_pSisanSyurui.get());
      m_pShougakuSisan = std::make_unique<CJVShougakuSisan>();
      m_pShougakuSisan->SetDB(m_pDB.get());
      m_pShougakuSisan->SetHonsiten(m_pHonsiten.get());
      m_pShougakuSisan->SetBumon(m_pBumon.get());
      m_pShougakuSisan->SetSisanSyurui(m_pSisanSyurui.get());
      m_pShougakuSisan->SetTiiki(m_pTiiki.get());
      m_pRireki = std::make_unique<CJVRireki>();
      m_pRireki->SetSisan(m_pSisan.get());
      m_pRireki->SetIkkatuMeisai(m_pIkkatuMeisai.get());
      m_pRireki->SetSisanSyurui(m_pSisanSyurui.get());
      m_pRireki->SetShougakuSisan(m_pShougakuSisan.get());
      m_pHoujinzei = std::make_unique<CJVHoujinzei>();
      m_pHoujinzei->SetKanyosaki(m_pKanyosaki.get());
      m_pHoujinzei->SetIkkatuGoukei(m_pIkkatuGoukei.get());
      m_pHoujinzei->SetDB(m_pDB.get());
      m_pSisanCopyStore = std::make_unique<CSisanCopyStore>();
      // Creates the object of the unique_ptr's element type and makes this object its owner; the
      // fifteen schedule builders all go through it.
      auto builder = [&](auto& member) {
        member =
            std::make_unique<typename std::remove_reference_t<decltype(member)>::element_type>();
        member->SetOwner(this);
      };
      builder(m_pBeppyou1601);
      builder(m_pBeppyou1602);
      builder(m_pBeppyou1605);
      builder(m_pBeppyou1606);
      builder(m_pBeppyou1601H18);
      builder(m_pBeppyou1602H18);
      builder(m_pBeppyou1605H18);
      builder(m_pBeppyou1606H18);
      builder(m_pBeppyou1607H18);
      builder(m_pBeppyou1601H19);
      builder(m_pBeppyou1602H19);
      builder(m_pBeppyou1604H19);
      builder(m_pBeppyou1606H19);
      builder(m_pBeppyou1607H19);
      builder(m_pBeppyou1608H19);
    } catch (CJVException&) {
      // Releases whatever was made before the failure, then rethrows so the caller still sees the
      // error.
      DeleteClass();
      throw;
    }
  });
}

// Resetting an empty pointer does nothing, so this also works after a CreateClass that stopped
// partway, or when it is called a second time.
void CJVData::DeleteClass() {
  Traced("DeleteClass()", [&] {
    // In member order: the session first, the small-amount assets last.
    m_pDB.reset();
    m_pKanyosaki.reset();
    m_pHonsiten.reset();
    m_pBumon.reset();
    m_pGensonGroup.reset();
    m_pTiiki.reset();
    m_pSisanSyurui.reset();
    m_pIkkatuMeisai.reset();
    m_pIkkatuGoukei.reset();
    m_pSisan.reset();
    m_pRireki.reset();
    m_pYMDCalc.reset();
    m_pHoujinzei.reset();
    m_pBeppyou1601.reset();
    m_pBeppyou1602.reset();
    m_pBeppyou1605.reset();
    m_pBeppyou1606.reset();
    m_pBeppyou1601H18.reset();
    m_pBeppyou1602H18.reset();
    m_pBeppyou1605H18.reset();
    m_pBeppyou1606H18.reset();
    m_pBeppyou1607H18.reset();
    m_pBeppyou1601H19.reset();
    m_pBeppyou1602H19.reset();
    m_pBeppyou1604H19.reset();
    m_pBeppyou1606H19.reset();
    m_pBeppyou1607H19.reset();
    m_pBeppyou1608H19.reset();
    m_pShougakuSisan.reset();
    // After the builders, whose rows may hold copies.
    m_pSisanCopyStore.reset();
  });
}

// The sum of the stored record counts of the eight containers, used as the progress bar's range.
// The long is narrowed to int.
int CJVData::_fnTotalDataCount() {
  return Traced("_fnTotalDataCount()", [&] {
    long total = m_pHonsiten->GetDataCountDB() + m_pBumon->GetDataCountDB() +
                 m_pGensonGroup->GetDataCountDB() + m_pTiiki->GetDataCountDB() +
                 m_pSisanSyurui->GetDataCountDB() + m_pIkkatuMeisai->GetDataCountDB() +
                 m_pSisan->GetDataCountDB() + m_pShougakuSisan->GetDataCountDB();
    return static_cast<int>(total);
  });
}

void CJVData::ReadData(int lock) {
  Traced("ReadData()", [&] {
    // The lock check runs only when the caller asks for it (lock 1) and the database has no access
    // object yet.
    if (lock == 1 && m_pDB->GetAccessObject() == nullptr) {
      // A data set that another process holds stops the load after the "in use" box.
      if (!m_pDB->LockCheck(m_pDB->GetDataKey())) {
        Throw("選択したデータは現在使用中のため、読み込みを中止しました。");
      }
    }
    CTraxWndProcessingMsg window;
    CProgressCtrl* bar = nullptr;
    window.GetProgressControl(&bar);
    window.StartProcessingMsg(2, 17, 0);

    m_pDB->ReadData();
    // A client information that could not be read stops the load after its box.
    if (!m_pDB->ReadDataSucceeded())
      Throw("関与先情報の読み込みに失敗したため、読み込みを中止しました。");
    window.SetWindowCaption("開く");
    window.SetMessageString("関与先情報を読込んでいます。");
    m_pDB->CreateDataSource();
    m_pDB->CreateSession();

    // PBM_SETRANGE carries its range in 16 bits, so the total is masked to its low 16 bits. A
    // total of 70000 becomes 4464, and larger data sets wrap the range.
    SendMessageA(bar, PBM_SETRANGE, 0, MAKELPARAM(0, _fnTotalDataCount() & 0xFFFF));
    SendMessageA(bar, PBM_SETPOS, 0, 0);

    m_pKanyosaki->Read();
    KanyosakiData* kanyosaki = m_pKanyosaki->GetData();
    m_pDB->CopyKomonsakiInfo(kanyosaki);
    // The year calculator gets the client's business year, establishment date and interim date
    // before any code that derives era years or year data from it.
    m_pYMDCalc->SetNendoData(kanyosaki->JigyonendoFrom, kanyosaki->JigyonendoTo,
                             kanyosaki->SeturituYMD, kanyosaki->CyuukannYMD);

    // Code lengths must be set before the reads that use them. Small-amount assets share the
    // fixed-asset code length.
    m_pHonsiten->SetCodeLength(kanyosaki->HonsitenLength);
    m_pBumon->SetCodeLength(kanyosaki->BumonLength);
    m_pGensonGroup->SetCodeLength(kanyosaki->GensonGroupLength);
    m_pTiiki->SetCodeLength(kanyosaki->TiikiLength);
    m_pSisanSyurui->SetCodeLength(kanyosaki->SisanSyuruiLength);
    m_pIkkatuMeisai->SetCodeLength(kanyosaki->IkkatuSisanLength);
    m_pSisan->SetCodeLength(kanyosaki->SisanLength);
    m_pTiiki->SetZeimuDairiSheetFlag(kanyosaki->ZeimuDairiSheetFlag);
    m_pShougakuSisan->SetCodeLength(kanyosaki->SisanLength);

    m_pHonsiten->Read(&window);
    m_pBumon->Read(&window);
    m_pGensonGroup->Read(&window);
    m_pTiiki->Read(&window);

    // The form year is taken from entry 25 of the year data. Each region gets one header per form
    // id in kFormIds order, through SetFormHeader when ZeimuDairiSheetFlag is 1 and SetFormHeaderN
    // otherwise.
    int32_t nendo[32];
    m_pYMDCalc->GetNendoData(nendo);
    const int sikokuNendo = nendo[25];
    for (int i = 0; i < m_pTiiki->GetDataCount(); ++i) {
      const std::string code = m_pTiiki->GetDataFromIndex(i)->Code;
      for (const char* formId : kFormIds) {
        if (kanyosaki->ZeimuDairiSheetFlag == 1) {
          m_pTiiki->SetFormHeader(code, formId, sikokuNendo);
        } else {
          m_pTiiki->SetFormHeaderN(code, formId, sikokuNendo);
        }
      }
    }

    m_pSisanSyurui->Read(&window);
    m_pIkkatuMeisai->Read(&window);
    // Resolves each lump-sum item's branch and department codes to table pointers. An empty or
    // unknown code leaves its pointer as it was.
    for (int i = 0; i < m_pIkkatuMeisai->GetDataCount(); ++i) {
      IkkatuMeisaiData* meisai = m_pIkkatuMeisai->GetDataFromIndex(i);
      if (!meisai->HonsitenCode.empty() && m_pHonsiten->IsExist(meisai->HonsitenCode)) {
        meisai->HonsitenPtr = m_pHonsiten->GetData(meisai->HonsitenCode);
      }
      if (!meisai->BumonCode.empty() && m_pBumon->IsExist(meisai->BumonCode)) {
        meisai->BumonPtr = m_pBumon->GetData(meisai->BumonCode);
      }
    }

    window.SetMessageString("一括償却合計情報を読込んでいます。");
    m_pIkkatuGoukei->Read();

    // Assets are computed right after they are read, so the history built below sees computed
    // figures.
    m_pSisan->Read(&window);
    CalcSisan();

    m_pShougakuSisan->Read(&window);
    CShougakuSisanCalc shougakuCalc;
    // One small-asset calculator, set up once for the current business year, computes every
    // small-amount asset in turn.
    ShougakuJigyounendo settings{kanyosaki->SeturituYMD, kanyosaki->JigyonendoFrom,
                                 kanyosaki->JigyonendoTo, kanyosaki->JigyonendoTo, this};
    shougakuCalc.SetJigyounendoData(&settings);
    for (int i = 0; i < m_pShougakuSisan->GetDataCount(); ++i) {
      shougakuCalc.CalcAll(m_pShougakuSisan->GetDataFromIndex(i));
    }

    m_pRireki->MakeInitData();

    window.SetMessageString("法人税別表情報を読込んでいます。");
    m_pHoujinzei->Read();

    // The session and data source are released only after every read. The code lengths copied back
    // below come from the containers, so they reflect the state left by reading.
    m_pDB->ReleaseSession();
    m_pDB->ReleaseDataSource();
    window.EndProcessingMsg();

    kanyosaki->HonsitenLength = m_pHonsiten->GetCodeLength();
    kanyosaki->BumonLength = m_pBumon->GetCodeLength();
    kanyosaki->TiikiLength = m_pTiiki->GetCodeLength();
    kanyosaki->SisanSyuruiLength = m_pSisanSyurui->GetCodeLength();
    kanyosaki->IkkatuSisanLength = m_pIkkatuMeisai->GetCodeLength();
    // The small-amount container's code length is used only when there are no fixed assets but at
    // least one small-amount asset.
    kanyosaki->SisanLength = (m_pSisan->GetDataCount() == 0 && m_pShougakuSisan->GetDataCount() > 0)
                                 ? m_pShougakuSisan->GetCodeLength()
                                 : m_pSisan->GetCodeLength();
  });
}

// Computes every fixed asset for the client's current business year, with the year end as the
// calculation date. Two cases then correct the opening book value.
void CJVData::CalcSisan() {
  const KanyosakiData* kanyosaki = m_pKanyosaki->GetData();
  CSisanCalc calc;
  calc.SetDataSource(this);
  calc.SetJigyounendoData(kanyosaki->JigyonendoFrom, kanyosaki->JigyonendoTo,
                          kanyosaki->SeturituYMD, kanyosaki->CyuukannYMD);
  const int from = kanyosaki->JigyonendoFrom.YMD;
  const int to = kanyosaki->JigyonendoTo.YMD;
  const int seturitu = kanyosaki->SeturituYMD.YMD;
  calc.SetKeisanSiteibi(to, 2, 1);
  // If the establishment date falls inside the year, acquisitions are counted from it. For
  // example, with a year 20230401–20240331 and establishment on 20230701, an asset acquired on
  // 20230801 counts as acquired in the year, but one dated 20230501 does not.
  const int yearStart = Between(seturitu, from, to) ? seturitu : from;
  for (int i = 0; i < m_pSisan->GetDataCount(); ++i) {
    SisanData* data = &m_pSisan->GetDataFromIndex(i)->Data;
    calc.CalcAll(data);
    // Here the disposal value replaces the opening value after the computation, and the record is
    // not computed again.
    if (data->YuushiUmn == 1 && from > data->YuushiJyokyaku.YMD) {
      // Retired in place before the year: the opening value is the disposal value.
      data->Kisyuchoubokakaku = data->YuushiShobunkagaku;
    } else if (Between(data->SyutokuNengappi.YMD, yearStart, to) &&
               data->KisyuchoubokakakuInputKubun != 1 && data->Kisyuchoubokakaku != 0) {
      // Acquired in the year: no opening value unless one was entered by hand.
      data->Kisyuchoubokakaku = 0;
      // Computes again so the year's figures follow the cleared opening value.
      calc.CalcAll(data);
    }
    // For business years starting on or after 2007-04-01, the three Shoukyakukanou inputs are
    // cleared after the computation.
    if (from >= 20070401) {
      data->ShoukyakukanouInputKubun = 0;
      data->ShoukyakukanouInputKingaku = 0.0;
      data->ShoukyakukanouInputRitu = 0;
    }
  }
}
