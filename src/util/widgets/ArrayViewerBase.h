#pragma once
// The shell the developer's two array viewers share: a movable modal window
// of design size 400 x 250 holding the list lbArray, the information line
// labInfo under it and the OK button pbOK, which closes the window. What
// fills the list, the title and the information line is each viewer's own.
#include "util/widgets/MessageWindowBase.h"

class QLabel;
class QTreeWidget;

class ArrayViewerBase : public MessageWindowBase {
  Q_OBJECT

 public:
  QTreeWidget* lbArray() const { return lbArray_; }
  QPushButton* pbOK() const { return pbOK_; }
  QLabel* labInfo() const { return labInfo_; }

  void pbOK_Pressed();
  // The preferred window width: a constant 500 pixels, whatever the table
  // holds; AdjustWindowSize makes the window 500 x 310 within 80 % of the
  // main display's available area, centred across and a third of the free
  // height down inside that area.
  std::int64_t BestWidth() override { return 500; }

 protected:
  struct Look {
    QString listFont;    // "" for the standard interface font
    bool verticalLines;  // grid lines between the columns
    QRect infoRect;      // the information label's design rectangle
  };
  ArrayViewerBase(const QString& className, const QString& layoutTitle, QSize maximum, const Look& look);

  QString measuredText() const override { return {}; }

 private:
  QTreeWidget* lbArray_;
  QPushButton* pbOK_;
  QLabel* labInfo_;
};
