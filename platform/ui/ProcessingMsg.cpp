/*
 * Backs the processing-message window with a view made by a process-wide factory, silent by
 * default. Its progress control keeps range, position and step and forwards range and position
 * changes to the same view. shown_ makes End reach the view at most once per Start, the destructor
 * included. The recording factory installs itself while alive and turns each view call into an
 * event text, folding one-step position advances into a counter.
 */
#include "platform/ui/ProcessingMsg.h"

namespace {

class SilentView : public IProcessingMsgView {
 public:
  void Start(int, int, unsigned) override {}
  void SetCaption(const std::string&) override {}
  void SetMessage(const std::string&) override {}
  void SetRange(int, int) override {}
  void SetPos(int) override {}
  void End() override {}
};

class SilentFactory : public IProcessingMsgViewFactory {
 public:
  std::unique_ptr<IProcessingMsgView> Create() override { return std::make_unique<SilentView>(); }
};

SilentFactory g_silent_factory;
IProcessingMsgViewFactory* g_factory = nullptr;

IProcessingMsgViewFactory& Factory() {
  return g_factory != nullptr ? *g_factory : g_silent_factory;
}

}  // namespace

void SetProcessingMsgViewFactory(IProcessingMsgViewFactory* factory) { g_factory = factory; }

long CProgressCtrl::SendMessage(unsigned msg, unsigned long wparam, long lparam) {
  switch (msg) {
    case PBM_SETRANGE: {
      // The previous range is answered packed like the lparam, low word lower and high word upper;
      // lparam 0x00640000 sets the range 0 to 100.
      int previous = MAKELPARAM(lower_, upper_);
      lower_ = static_cast<int>(lparam & 0xFFFF);
      upper_ = static_cast<int>((lparam >> 16) & 0xFFFF);
      if (view_) view_->SetRange(lower_, upper_);
      return previous;
    }
    case PBM_SETPOS: {
      int previous = pos_;
      pos_ = static_cast<int>(wparam);
      if (view_) view_->SetPos(pos_);
      return previous;
    }
    case PBM_SETSTEP: {
      int previous = step_;
      step_ = static_cast<int>(wparam);
      return previous;
    }
    case PBM_STEPIT: {
      int previous = pos_;
      pos_ += step_;
      // A standard bar wraps to its lower bound when a step passes the upper one.
      if (pos_ > upper_) pos_ = lower_ + (pos_ - upper_);
      if (view_) view_->SetPos(pos_);
      return previous;
    }
    default:
      return 0;
  }
}

// A null control answers 0 instead of being called.
long SendMessageA(CProgressCtrl* ctrl, unsigned msg, unsigned long wparam, long lparam) {
  return ctrl != nullptr ? ctrl->SendMessage(msg, wparam, lparam) : 0;
}

CTraxWndProcessingMsg::CTraxWndProcessingMsg(void*)
    : view_(Factory().Create()), progress_(view_.get()) {}

CTraxWndProcessingMsg::~CTraxWndProcessingMsg() { EndProcessingMsg(); }

int CTraxWndProcessingMsg::StartProcessingMsg(int a, int b, unsigned c) {
  shown_ = true;
  view_->Start(a, b, c);
  return 1;
}

void CTraxWndProcessingMsg::SetWindowCaption(const std::string& text) { view_->SetCaption(text); }

void CTraxWndProcessingMsg::SetMessageString(const std::string& text) { view_->SetMessage(text); }

void CTraxWndProcessingMsg::GetProgressControl(CProgressCtrl** ctrl) {
  if (ctrl != nullptr) *ctrl = &progress_;
}

void CTraxWndProcessingMsg::EndProcessingMsg() {
  // Only a started window ends, and only once, even though the destructor calls this as well.
  if (!shown_) return;
  shown_ = false;
  view_->End();
}

class RecordingProcessingMsgView : public IProcessingMsgView {
 public:
  explicit RecordingProcessingMsgView(RecordingProcessingMsg* owner) : owner_(owner) {}
  void Start(int a, int b, unsigned c) override {
    owner_->events.push_back("start " + std::to_string(a) + " " + std::to_string(b) + " " +
                             std::to_string(c));
  }
  void SetCaption(const std::string& text) override { owner_->events.push_back("caption " + text); }
  void SetMessage(const std::string& text) override { owner_->events.push_back("message " + text); }
  void SetRange(int lower, int upper) override {
    owner_->events.push_back("range " + std::to_string(lower) + " " + std::to_string(upper));
  }
  void SetPos(int pos) override {
    // A position one above the last one counts as a step rather than an event: 1, 2, 3 after 0 add
    // three steps, then a jump to 10 records "pos 10".
    if (pos == owner_->last_pos_ + 1) {
      ++owner_->steps_;  // steps are many; count them instead of listing each
    } else {
      owner_->events.push_back("pos " + std::to_string(pos));
    }
    owner_->last_pos_ = pos;
  }
  void End() override { owner_->events.push_back("end"); }

 private:
  RecordingProcessingMsg* owner_;
};

RecordingProcessingMsg::RecordingProcessingMsg() { SetProcessingMsgViewFactory(this); }

// Uninstalling goes back to the silent factory, not to any factory installed before this one.
RecordingProcessingMsg::~RecordingProcessingMsg() { SetProcessingMsgViewFactory(nullptr); }

std::unique_ptr<IProcessingMsgView> RecordingProcessingMsg::Create() {
  return std::make_unique<RecordingProcessingMsgView>(this);
}
