/*
 * Builds the wizard's five page templates. Each builder returns only its own page's controls, and
 * WizardPage wraps them in the shared caption, size and font, with the side picture as the first
 * control. WizardPageTemplate picks the builder by page id, and an unknown id still gets a page
 * holding only the picture. Some pages stack controls at the same spot: the introduction has two
 * texts in one rectangle, and the conditions page has pairs of check boxes, lists and options
 * whose visibility is set at run time.
 */
#include "app/templates/WizardPageTemplates.h"

#include "data/base/AppMessageBox.h"

namespace {

using K = ControlKind;

// The export introduction, laid out with \n breaks and two-space indented steps, inside the 190 by
// 107 text.
const char kIntroExport[] =
    "「減価償却のベルモ」から「連結納税のベルモ[個社処理用]」へ、別表十六のデータをエクスポート"
    "するためのファイルを作成します。\n\nエクスポートしたファイルは、「連結納税のベルモ[個社処理用]"
    "」のメニュー「データのインポート」で読み込んで使用できます。\n\n\nエクスポートは次の手順で行"
    "われます。\n\n  - 減価償却の顧問先を選択します。\n  - エクスポートの条件を設定します。\n  - "
    "エクスポートするファイル名を指定します。\n  - エクスポートを実行します。";
// The import introduction, with the same step layout as the export one but without the file-name
// step.
const char kIntroImport[] =
    "「減価償却のベルモ」から、別表十六のデータをインポートします。\n\n\nインポートは次の手順で行"
    "われます。\n\n  - 減価償却の顧問先を選択します。\n  - インポートの条件を設定します。\n  - イ"
    "ンポートを実行します。";

// Texts 1014 and 1015 fill the same rectangle at 70,18, and nothing in this template hides either
// one.
std::vector<ControlTemplate> Intro() {
  return {
      {1014, K::kStatic, 70, 18, 190, 107, kIntroExport},
      {1015, K::kStatic, 70, 18, 190, 107, kIntroImport},
      {IDC_STATIC, K::kStatic, 70, 142, 190, 8, "[次へ]をクリックしてください。"},
  };
}

// Every control starts at x 70 or further right, clear of the 62-unit side image. Only the browse
// button 1000 is live; the code, name and business-year edits are read-only.
std::vector<ControlTemplate> Client() {
  return {
      {IDC_STATIC, K::kStatic, 70, 7, 194, 8, "減価償却の顧問先を選択します。"},
      {IDC_STATIC, K::kStatic, 70, 21, 194, 16,
       "[参照]ボタンをクリックして減価償却に登録されている顧問先の一覧から選択します。"},
      {1000, K::kButton, 75, 45, 74, 14, "参照(&S)..."},
      {IDC_STATIC, K::kGroupBox, 70, 69, 194, 64, "選択された顧問先"},
      {IDC_STATIC, K::kStatic, 78, 84, 38, 8, "コード:"},
      {1001, K::kEdit, 118, 82, 60, 13, "", kCtlReadOnly | kCtlAutoHScroll},
      {IDC_STATIC, K::kStatic, 78, 100, 38, 8, "名称:"},
      {1002, K::kEdit, 118, 98, 138, 13, "", kCtlReadOnly | kCtlAutoHScroll},
      {IDC_STATIC, K::kStatic, 78, 116, 38, 8, "事業年度:"},
      {1003, K::kEdit, 118, 114, 138, 13, "", kCtlReadOnly | kCtlAutoHScroll},
      {IDC_STATIC, K::kStatic, 70, 142, 194, 8,
       "顧問先を選択してから、[次へ]をクリックしてください。"},
  };
}

// Some controls share a spot: 1015 and 1019 (with lists 1145 and 1151) at y 80 to 81, and 1416 and
// 1417 at y 128, with 1417 starting hidden. Boxes 1017 and 1020 carry the same caption at two
// places. The ids follow the order in which ConditionsFromControls and ConditionsToControls refer
// to them.
std::vector<ControlTemplate> Conditions() {
  return {
      {IDC_STATIC, K::kGroupBox, 65, 2, 201, 38, "計算年月日"},
      {1000, K::kRadio, 72, 12, 32, 10, "確定"},
      {1001, K::kRadio, 72, 25, 32, 10, "中間"},
      {1012, K::kDropList, 108, 11, 36, 40},
      {1065, K::kEdit, 147, 11, 16, 12},
      {IDC_STATIC, K::kStatic, 165, 13, 9, 8, "年"},
      {1066, K::kEdit, 176, 11, 16, 12},
      {IDC_STATIC, K::kStatic, 194, 13, 9, 8, "月"},
      {1067, K::kEdit, 205, 11, 16, 12},
      {IDC_STATIC, K::kStatic, 223, 13, 9, 8, "日"},
      {IDC_STATIC, K::kStatic, 108, 27, 88, 8, "中間申告時等の計算方法："},
      {1339, K::kDropList, 196, 25, 66, 40},
      {IDC_STATIC, K::kGroupBox, 65, 42, 201, 82, "出力形式の選択"},
      {1013, K::kCheckBox, 72, 53, 38, 10, "十六(一)"},
      {1143, K::kDropList, 112, 52, 98, 80},
      {1014, K::kCheckBox, 72, 67, 38, 10, "十六(二)"},
      {1144, K::kDropList, 112, 66, 98, 80},
      {1015, K::kCheckBox, 72, 81, 38, 10, "十六(五)"},
      {1145, K::kDropList, 112, 80, 98, 80},
      {1019, K::kCheckBox, 72, 81, 38, 10, "十六(四)"},
      {1151, K::kDropList, 112, 80, 98, 80},
      {1016, K::kCheckBox, 72, 95, 38, 10, "十六(六)"},
      {1152, K::kDropList, 112, 94, 98, 80},
      {1017, K::kCheckBox, 216, 95, 44, 10, "十六(七)"},
      {1020, K::kCheckBox, 216, 53, 44, 10, "十六(七)"},
      {1022, K::kCheckBox, 216, 67, 44, 10, "十六(八)"},
      {1416, K::kCheckBox, 70, 128, 190, 10, "資産種類ごとの小計を出力する"},
      {1417, K::kCheckBox, 70, 128, 190, 10, "少額資産に関する「備考」を出力する", kCtlHidden},
      {IDC_STATIC, K::kStatic, 70, 142, 194, 8,
       "各条件を設定してから、[次へ]をクリックしてください。"},
  };
}

// Button 1010 chooses the file; read-only edit 1011 shows the chosen name and scrolls sideways for
// long paths.
std::vector<ControlTemplate> File() {
  return {
      {IDC_STATIC, K::kStatic, 70, 7, 194, 8, "エクスポートするファイル名を選択します。"},
      {IDC_STATIC, K::kStatic, 70, 21, 194, 16,
       "[ファイル名の指定]ボタンをクリックしてエクスポートするファイルの場所と名前を指定します。"},
      {1010, K::kButton, 75, 45, 74, 14, "ファイル名の指定(&F)..."},
      {IDC_STATIC, K::kGroupBox, 70, 69, 194, 46, "エクスポートするファイル"},
      {1011, K::kEdit, 78, 88, 178, 13, "", kCtlReadOnly | kCtlAutoHScroll},
      {IDC_STATIC, K::kStatic, 70, 132, 194, 16,
       "「エクスポートするファイル」に目的のファイルが表示されていることを確認し、[次へ]をクリック"
       "してください。"},
  };
}

// The read-only multi-line edit, with a border and a vertical scroll bar, fills most of the page
// so a long summary can scroll.
std::vector<ControlTemplate> Confirm() {
  return {
      {IDC_STATIC, K::kStatic, 65, 7, 201, 8, "処理を実行するための設定が完了しました。"},
      {IDC_STATIC, K::kStatic, 65, 18, 201, 8,
       "設定の内容を確認したら、[完了]をクリックして処理を実行します。"},
      {1012, K::kMultiEdit, 66, 27, 193, 122, "", kCtlReadOnly | kCtlBorder | kCtlVScroll},
  };
}

}  // namespace

DialogTemplate WizardPage(int id, std::vector<ControlTemplate> controls) {
  DialogTemplate page;
  page.id = id;
  page.caption = kApplicationTitle;
  page.cx = kWizardPageWidth;
  page.cy = kWizardPageHeight;
  page.face = kWizardPageFace;
  page.pointSize = kWizardPagePoints;
  // The picture comes first, at 0,0 with the side-image width and the full page height. Since a
  // picture does not take the focus, PreviousTabStop never stops on it.
  page.controls.push_back(
      {IDC_STATIC, ControlKind::kPicture, 0, 0, kWizardSideImageWidth, kWizardPageHeight});
  // Moving the controls avoids copying their strings; the order the builder gave is kept as the
  // template order.
  for (ControlTemplate& control : controls) page.controls.push_back(std::move(control));
  return page;
}

DialogTemplate WizardPageTemplate(int id) {
  switch (id) {
    case 129:
      return WizardPage(id, Intro());
    case 130:
      return WizardPage(id, Client());
    case 131:
      return WizardPage(id, Conditions());
    case 132:
      return WizardPage(id, File());
    case 133:
      return WizardPage(id, Confirm());
    default:
      // An unknown id gets a page holding only the side picture, rather than an error.
      return WizardPage(id, {});
  }
}
