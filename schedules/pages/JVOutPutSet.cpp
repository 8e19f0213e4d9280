/*
 * Builds and owns the fifteen form page objects over one shared calculation base. CreateData
 * releases any earlier build, then makes each form through the maker table in order and hands it
 * the client data and the base. It registers each form's item definitions and has it make its
 * lines. GetOutPut and FindOutPut look up the built forms by their place in that order or by
 * schedule code.
 */
#include "schedules/pages/JVOutPutSet.h"

#include "schedules/pages/JVOutPutForms.h"

namespace {

// Each maker creates one form type, so the table below can build any form by its index.
template <class Form>
std::unique_ptr<CJVOutPutB60S6XXX> Make() {
  return std::make_unique<Form>();
}

// The forms in the order they are built.
constexpr std::array<std::unique_ptr<CJVOutPutB60S6XXX> (*)(), CJVOutPutSet::kForms> kMakers = {
    Make<CJVOutPutB60S1610>,    Make<CJVOutPutB60S1620>,    Make<CJVOutPutB60S1650>,
    Make<CJVOutPutB60S1660>,    Make<CJVOutPutB60S1610H18>, Make<CJVOutPutB60S1620H18>,
    Make<CJVOutPutB60S1650H18>, Make<CJVOutPutB60S1660H18>, Make<CJVOutPutB60S1670H18>,
    Make<CJVOutPutB60S1610H19>, Make<CJVOutPutB60S1620H19>, Make<CJVOutPutB60S1640H19>,
    Make<CJVOutPutB60S1660H19>, Make<CJVOutPutB60S1670H19>, Make<CJVOutPutB60S1680H19>,
};

}  // namespace

CJVOutPutSet::~CJVOutPutSet() { DeleteData(); }

void CJVOutPutSet::SetDataSource(CJVData* data) {
  m_pData = data;
  m_Base.SetDataSource(data);
}

void CJVOutPutSet::CreateData() {
  Traced("CreateData()", [&] {
    DeleteData();
    // The index i of kMakers and of m_Forms stay aligned, so GetOutPut(i) returns the form that
    // the i-th maker built.
    for (int i = 0; i < kForms; ++i) {
      m_Forms[i] = kMakers[i]();
      CJVOutPutB60S6XXX& form = *m_Forms[i];
      form.SetDataSource(m_pData);
      form.SetOutPutBase(&m_Base);
      for (const PRItemDef& d : form.GetFormItemDefs()) {
        form.AddItem(d.ItemCode, d.GoukeiHyoujiFlag, d.HyoujiFlag, d.InsatuFlag, d.TextMapFlag,
                     d.BlockNo);
      }
      form.MakePrintData();
    }
  });
}

void CJVOutPutSet::DeleteData() {
  for (std::unique_ptr<CJVOutPutB60S6XXX>& form : m_Forms) {
    // A slot is null for a form that a failed build never reached, or for one already released.
    if (form == nullptr) continue;
    form->ClearPrintData();
    form.reset();
  }
}

CJVOutPutB60S6XXX* CJVOutPutSet::GetOutPut(int index) const {
  // An index outside 0 to 14 gives null instead of reading out of range.
  return index >= 0 && index < kForms ? m_Forms[static_cast<std::size_t>(index)].get() : nullptr;
}

CJVOutPutB60S6XXX* CJVOutPutSet::FindOutPut(int beppyouKubun) const {
  // Null slots are skipped, so lookup works after a partial build; the first form with the code
  // wins.
  for (const auto& form : m_Forms) {
    if (form != nullptr && form->GetBeppyouKubun() == beppyouKubun) return form.get();
  }
  return nullptr;
}
