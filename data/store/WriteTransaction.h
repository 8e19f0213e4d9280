#pragma once
#include "data/base/ComObject.h"
#include "platform/datastore/DataStore.h"

// Holds a transaction of the session for one write: committed by Commit, rolled back when
// the write leaves early, so a failure part-way leaves the stored rows as they were.
class WriteTransaction : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(WriteTransaction)
  explicit WriteTransaction(CTraxDBASession* session) : session_(session) {
    if (!session_->StartTransaction()) Throw("TRANSACTION START ERROR");
  }
  ~WriteTransaction() override {
    if (!done_) session_->Abort();
  }
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;

  void Commit() {
    done_ = true;
    if (!session_->Commit()) Throw("TRANSACTION COMMIT ERROR");
  }

 private:
  CTraxDBASession* session_;
  bool done_ = false;
};
