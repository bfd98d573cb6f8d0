#pragma once
// The column list viewer: up to four staged columns of finished texts
// (ListBoxDisplayArrays) side by side under an index column "idx" whose
// cells read 00, 01, ... Shown at its design size and default place.
#include "util/widgets/ArrayViewerBase.h"

class winShowArrayListBox : public ArrayViewerBase {
  Q_OBJECT

 public:
  winShowArrayListBox(const QString& title, const QString& info);

  // Shows the columns 1 to n, n being the highest column that holds any
  // text; shorter shown columns are padded with empty texts. With nothing
  // staged, the list keeps its index column alone.
  void lbArray_Opening();
  void Event_Opening();

  // Creates the window on the staged columns and shows it modally; returns
  // when it has closed.
  static void Show(const QString& title, const QString& info);

 private:
  QString title_;
  QString info_;
};
