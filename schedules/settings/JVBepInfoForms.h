/*
 * Declares the three block families of the form settings and, through one macro, the fifteen form
 * classes that are the only concrete types. Each form class is final and only forwards its form
 * code and, for families A and B, an option table to the protected constructor of its family. Each
 * family owns one block of its own kind and hands it out both as the common BepInfoBlock and, for
 * A and B, as the typed block. The form code and the table are fixed at construction and never
 * change.
 */
#pragma once
#include "schedules/settings/BepInfoBlock.h"
#include "schedules/settings/JVBepInfo.h"
#include "schedules/settings/OptionTables.h"

// The three block families. Each form's class below only names itself and picks its family,
// its form code and (for A and B) the option table of its group.

// Family A: one list of asset rows.
class CJVBepInfoA : public CJVBepInfo {
 public:
  QUENBY_RUNTIME_CLASS(CJVBepInfoA)

  char GetFamily() const override { return 'A'; }
  int GetKubun() const override { return m_Kubun; }
  void SetDefault() override;
  BepInfoBlock* GetData() override { return &m_Data; }
  // The same member that GetData returns, typed, so a holder of a CJVBepInfoA needs no cast to
  // reach the family A fields.
  BepInfoBlockA* GetDataA() { return &m_Data; }
  void SetOutputCaseOptions() override;

 protected:
  // Only the table's address is kept, so the table must outlive this object; the forms below pass
  // the extern constant tables of OptionTables.h.
  CJVBepInfoA(int kubun, const OptionTable& table) : m_Kubun(kubun), m_Table(&table) {}

 private:
  int m_Kubun;
  // Several forms point at one table: 1601, 1601H18, 1601H19 and 1604H19 all share
  // kOptionTable1601.
  const OptionTable* m_Table;
  BepInfoBlockA m_Data;
};

// Family B: two lists, each with its own pair of option rows.
class CJVBepInfoB : public CJVBepInfo {
 public:
  QUENBY_RUNTIME_CLASS(CJVBepInfoB)

  char GetFamily() const override { return 'B'; }
  int GetKubun() const override { return m_Kubun; }
  void SetDefault() override;
  BepInfoBlock* GetData() override { return &m_Data; }
  BepInfoBlockB* GetDataB() { return &m_Data; }
  void SetOutputCaseOptions() override;

 protected:
  CJVBepInfoB(int kubun, const OptionTable& table) : m_Kubun(kubun), m_Table(&table) {}

 private:
  int m_Kubun;
  // Family B's two lists both read their rows from this one table.
  const OptionTable* m_Table;
  BepInfoBlockB m_Data;
};

// Family C: the lump-sum and small-amount forms, without option rows.
class CJVBepInfoC : public CJVBepInfo {
 public:
  QUENBY_RUNTIME_CLASS(CJVBepInfoC)

  char GetFamily() const override { return 'C'; }
  int GetKubun() const override { return m_Kubun; }
  void SetDefault() override;
  BepInfoBlock* GetData() override { return &m_Data; }
  // Family C has no option rows, so the recompute is empty; CJVHoujinzei::CalcJyouken still calls
  // it on every block.
  void SetOutputCaseOptions() override {}

 protected:
  explicit CJVBepInfoC(int kubun) : m_Kubun(kubun) {}

 private:
  int m_Kubun;
  BepInfoBlockC m_Data;
};

// The variadic tail goes straight to the family's constructor: two arguments (code, table) for A
// and B, one (code) for C, so a wrong count fails to compile.
#define QUENBY_BEPINFO(name, family, ...) \
  class name final : public family {      \
   public:                                \
    QUENBY_RUNTIME_CLASS(name)            \
    name() : family(__VA_ARGS__) {}       \
  };

// Of the A forms only 1602H19 takes its own table kOptionTable1602H19; every B form takes
// kOptionTableFamilyB, and the C forms pass no table.
QUENBY_BEPINFO(CJVBepInfo1601, CJVBepInfoA, BK_1601, kOptionTable1601)
QUENBY_BEPINFO(CJVBepInfo1602, CJVBepInfoA, BK_1602, kOptionTable1602)
QUENBY_BEPINFO(CJVBepInfo1605, CJVBepInfoB, BK_1605, kOptionTableFamilyB)
QUENBY_BEPINFO(CJVBepInfo1606, CJVBepInfoC, BK_1606)
QUENBY_BEPINFO(CJVBepInfo1601H18, CJVBepInfoA, BK_1601H18, kOptionTable1601)
QUENBY_BEPINFO(CJVBepInfo1602H18, CJVBepInfoA, BK_1602H18, kOptionTable1602)
QUENBY_BEPINFO(CJVBepInfo1605H18, CJVBepInfoB, BK_1605H18, kOptionTableFamilyB)
QUENBY_BEPINFO(CJVBepInfo1606H18, CJVBepInfoC, BK_1606H18)
QUENBY_BEPINFO(CJVBepInfo1607H18, CJVBepInfoC, BK_1607H18)
QUENBY_BEPINFO(CJVBepInfo1601H19, CJVBepInfoA, BK_1601H19, kOptionTable1601)
QUENBY_BEPINFO(CJVBepInfo1602H19, CJVBepInfoA, BK_1602H19, kOptionTable1602H19)
QUENBY_BEPINFO(CJVBepInfo1604H19, CJVBepInfoA, BK_1604H19, kOptionTable1601)
QUENBY_BEPINFO(CJVBepInfo1606H19, CJVBepInfoB, BK_1606H19, kOptionTableFamilyB)
QUENBY_BEPINFO(CJVBepInfo1607H19, CJVBepInfoC, BK_1607H19)
QUENBY_BEPINFO(CJVBepInfo1608H19, CJVBepInfoC, BK_1608H19)

#undef QUENBY_BEPINFO
