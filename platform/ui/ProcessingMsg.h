#pragma once
#include <memory>
#include <string>
#include <vector>

// Progress-bar messages, with the values the callers send.
constexpr unsigned PBM_SETRANGE = 0x0401;
constexpr unsigned PBM_SETPOS = 0x0402;
constexpr unsigned PBM_STEPIT = 0x0405;
constexpr unsigned PBM_SETSTEP = 0x0404;

inline long MAKELPARAM(int low, int high) {
  return static_cast<long>((static_cast<unsigned>(low) & 0xFFFFu) |
                           ((static_cast<unsigned>(high) & 0xFFFFu) << 16));
}

// What the processing-message window shows; the window layer draws it, the tests record it.
class IProcessingMsgView {
 public:
  virtual ~IProcessingMsgView() = default;
  virtual void Start(int a, int b, unsigned c) = 0;
  virtual void SetCaption(const std::string& text) = 0;
  virtual void SetMessage(const std::string& text) = 0;
  virtual void SetRange(int lower, int upper) = 0;
  virtual void SetPos(int pos) = 0;
  virtual void End() = 0;
};

// Makes the view of each new window. The default factory makes views that show nothing.
class IProcessingMsgViewFactory {
 public:
  virtual ~IProcessingMsgViewFactory() = default;
  virtual std::unique_ptr<IProcessingMsgView> Create() = 0;
};
void SetProcessingMsgViewFactory(IProcessingMsgViewFactory* factory);  // not owned

// A standard progress control: range, position, step.
class CProgressCtrl {
 public:
  explicit CProgressCtrl(IProcessingMsgView* view) : view_(view) {}
  long SendMessage(unsigned msg, unsigned long wparam, long lparam);
  int GetPos() const { return pos_; }
  int GetLower() const { return lower_; }
  int GetUpper() const { return upper_; }

 private:
  IProcessingMsgView* view_;
  int lower_ = 0;
  int upper_ = 100;
  int pos_ = 0;
  int step_ = 10;
};

// Sends a message to a progress control, as the callers do with the window's bar.
long SendMessageA(CProgressCtrl* ctrl, unsigned msg, unsigned long wparam, long lparam);

// The small window with a caption, a message line and a progress bar shown while a data set
// loads. The destructor takes the window down.
class CTraxWndProcessingMsg {
 public:
  explicit CTraxWndProcessingMsg(void* parent = nullptr);
  ~CTraxWndProcessingMsg();
  CTraxWndProcessingMsg(const CTraxWndProcessingMsg&) = delete;
  CTraxWndProcessingMsg& operator=(const CTraxWndProcessingMsg&) = delete;

  int StartProcessingMsg(int a, int b, unsigned c);
  void SetWindowCaption(const std::string& text);
  void SetMessageString(const std::string& text);
  void GetProgressControl(CProgressCtrl** ctrl);
  void EndProcessingMsg();

 private:
  std::unique_ptr<IProcessingMsgView> view_;
  CProgressCtrl progress_;
  bool shown_ = false;
};

// Records every event of every window made while it is installed, one text per event:
// "start a b c", "caption T", "message T", "range L U", "pos P", "end".
class RecordingProcessingMsg : public IProcessingMsgViewFactory {
 public:
  RecordingProcessingMsg();
  ~RecordingProcessingMsg() override;
  std::unique_ptr<IProcessingMsgView> Create() override;

  std::vector<std::string> events;
  int LastPos() const { return last_pos_; }
  int Steps() const { return steps_; }

 private:
  friend class RecordingProcessingMsgView;
  int last_pos_ = 0;
  int steps_ = 0;
};
