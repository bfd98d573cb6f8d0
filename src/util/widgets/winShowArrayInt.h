#pragma once
// The integer table viewer: the application's integer table
// (AppGlobals::aiGlobalMultiDim) one list row per table row, a first column
// "Index" with the row number, then one column per value column ("Array1",
// "Array2"); title and information line from the dialog parameters.
#include "util/widgets/ArrayViewerBase.h"

class winShowArrayInt : public ArrayViewerBase {
  Q_OBJECT

 public:
  // Builds and fills the window from the application's table and texts.
  winShowArrayInt();

  void lbArray_Opening();
  void Event_Opening();

  // Creates the window, sizes and places it on the main display, shows it
  // modally and returns when it has closed.
  static void ShowIntList();
};
