#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/DialogTemplate.h"

// Column alignments of a report list.
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;

struct ListColumn {
  std::string heading;
  int width = 0;  // pixels
  int align = LVCFMT_LEFT;
};

// Edit kinds of a limited edit: what may be typed.
constexpr int kEditAnyText = 65535;
constexpr int kEditDigits = 1;
constexpr int kEditCode = 3;  // half-width letters, digits and "-"

// The state of one control. A page or dialog is its controls' states, keyed by the
// template's control ids; the window mirrors them and the tests read them.
struct ControlState {
  std::string text;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  int selection = -1;              // list entry, tab, or report-list row; -1 none
  std::vector<std::string> items;  // entries of a drop-down list, tabs of a tab control
  // Report lists.
  std::vector<ListColumn> columns;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::intptr_t> rowData;
  int scrollTo = -1;  // the row last brought into view
  bool redraw = true;
  // Edits.
  bool readOnly = false;
  bool zeroMargins = false;
  int limitBytes = 0;  // CP932 bytes that may be typed; 0 no limit
  int editKind = kEditAnyText;
  int imeMode = 0;  // 1 input method on, 2 off, 0 as the system has it
  bool enterIcon = false;
  // Pixels the control is moved from its template place (right and down), set by the
  // program's own layout; applied with the style.
  int moveX = 0;
  int moveY = 0;
};

// What of a control changed.
enum class ControlAspect { kText, kCheck, kEnabled, kVisible, kSelection, kItems, kRows, kStyle };

class IControlModelObserver {
 public:
  virtual ~IControlModelObserver() = default;
  virtual void ControlChanged(int id, ControlAspect aspect) = 0;
  virtual void FocusChanged(int id) = 0;
};

// The control states of one page or dialog. Every change is told to the observer (the
// window), so whatever the program sets shows at once.
class ControlModel {
 public:
  void Seed(const DialogTemplate& dialog);
  void SetObserver(IControlModelObserver* observer) { observer_ = observer; }

  bool Has(int id) const { return states_.count(id) != 0; }
  const ControlState& State(int id) const;
  std::vector<int> Ids() const;

  const std::string& Text(int id) const { return State(id).text; }
  bool IsChecked(int id) const { return State(id).checked; }
  bool IsEnabled(int id) const { return State(id).enabled; }
  bool IsVisible(int id) const { return State(id).visible; }
  int Selection(int id) const { return State(id).selection; }
  const std::vector<std::string>& Items(int id) const { return State(id).items; }
  int Focus() const { return focus_; }

  void SetText(int id, const std::string& text);
  void SetCheck(int id, bool checked);
  void Enable(int id, bool enabled);
  void Show(int id, bool visible);
  void SetSelection(int id, int selection);
  void SetItems(int id, std::vector<std::string> items);
  void SetFocus(int id);

  // Any other change: the function edits the state, then the observer hears of it.
  template <class Change>
  void Update(int id, ControlAspect aspect, Change&& change) {
    change(states_[id]);
    Notify(id, aspect);
  }

 private:
  void Notify(int id, ControlAspect aspect) {
    if (observer_ != nullptr) observer_->ControlChanged(id, aspect);
  }

  std::map<int, ControlState> states_;
  int focus_ = 0;
  IControlModelObserver* observer_ = nullptr;
};
