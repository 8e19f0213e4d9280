#pragma once
#include <string>

#include "data/codes/CodeMasterData.h"
#include "data/codes/JVCodeData.h"

// What sets the three simple code masters apart: their statements, their internal-code
// column and the texts of the progress window. The statements take the client's data key
// for %ld.
struct CodeMasterTexts {
  const char* naibuColumn;
  const char* selectSql;
  bool orderedByCounter;  // read in "DataCounter" order, else as the store returns the rows
  const char* deleteSql;
  const char* deleteError;
  const char* readingMessage;
  const char* savingMessage;
};

// The shape the departments, the offices and the impairment groups share: CodeMasterData
// records read from and written to one table of the client's data set, with the insert and
// delete of a code master. Update is the shared one of the base.
class CJVCodeMaster : public CJVCodeTable<CodeMasterData> {
 public:
  CJVCodeMaster(const char* tableName, int fixedLength, int lowerBound, int upperBound,
                const CodeMasterTexts& texts);

  // Appends every row of the client to the table; the code length becomes that of the last
  // code read.
  void Read(CTraxWndProcessingMsg* progress) override;
  // Replaces the client's rows by the records, "DataCounter" numbered in array order, in one
  // transaction: a failure leaves the stored rows as they were.
  void Write(CTraxWndProcessingMsg* progress) override;
  // A new record at the end with the next internal code; 0 when the code exists.
  int Insert(const std::string& code, const std::string& name) override;
  // Writes the table; the progress window is not used.
  void CopyData(CTraxWndProcessingMsg* progress) override;

 private:
  CodeMasterTexts m_Texts;
};
