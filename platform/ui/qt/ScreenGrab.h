#pragma once
#include <QString>

class QWidget;

// Grabs the window to DIR/NAME.png and describes it in DIR/NAME.txt: a first line
// "window<TAB>objectName<TAB>title", then one line per visible widget that shows text,
// "objectName<TAB>class<TAB>text" (line breaks written as \n, mnemonic marks taken out; a
// control of a child page or wizard page named "<template>/<id>"); a
// list writes one such line per visible row, its cells separated by tabs. Answers whether
// both files were written; a window drawn in one colour only is not written.
bool GrabScreen(QWidget* window, const QString& folder, const QString& name);

// The description alone, as GrabScreen writes it.
QString DescribeScreen(QWidget* window);
