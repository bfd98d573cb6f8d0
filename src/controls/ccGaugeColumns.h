#pragma once
// The bar-gauge controls: columns of whole-number values, each with a value
// on a coloured disc, a bar rising in a white frame from the minimum to the
// maximum, the limits above and below, and up/down arrows; an info glyph
// opens the control's help page. One table of children builds each face.
//
// Hosts write the values and limits (iA, iMaxA, iMinA, ...) and the limit
// and value texts directly, then call UpdateUI_A... ; each arrow press steps
// one column within its limits and raises NeedRedraw, also at a limit.
#include <QColor>
#include <QLabel>
#include <QRect>
#include <cstdint>
#include <vector>

#include "controls/ClickLabel.h"
#include "controls/ControlFaces.h"
#include "help/labAsk.h"
#include "controls/ShapeBox.h"
#include "controls/UpDownArrows.h"
#include "controls/ccContainer.h"

// One child of a gauge face, in creation order.
struct GaugeFaceItem {
  enum class Kind { Oval, Frame, Fill, Arrows, Label, labAsk, Separator, HelpGlyph };
  Kind kind;
  const char* name;
  QRect rect;
  QColor color;               // fill of discs and rectangles, text of labels
  const char* text = "";
  Faces::FontKind font = Faces::FontKind::System;
  int pointSize = 0;
  bool bold = false;
  Qt::Alignment align = Qt::AlignLeft;
  QColor enterColor = QColor(0x00, 0x96, 0xFF);  // help labels only
};

class ccGaugeColumns : public ccContainer {
  Q_OBJECT
 public:
  std::int64_t helpID = 0;

  // Column operations, column 0 = A.
  void Change(int column, std::int64_t delta);
  virtual void UpdateUI(int column);

  void ChangeA(std::int64_t d) { Change(0, d); }
  void ChangeB(std::int64_t d) { Change(1, d); }
  void UpdateUI_A() { UpdateUI(0); }
  void UpdateUI_B() { UpdateUI(1); }

  QLabel* label(const char* name) const { return childAs<QLabel>(QString::fromLatin1(name)); }
  ShapeBox* shape(const char* name) const { return childAs<ShapeBox>(QString::fromLatin1(name)); }
  UpDownArrows* arrows(const char* name) const { return childAs<UpDownArrows>(QString::fromLatin1(name)); }

 signals:
  void NeedRedraw();
  void Open_Instance();

 protected:
  struct ColumnRefs {
    std::int64_t* value;
    std::int64_t* maximum;
    std::int64_t* minimum;
  };
  ccGaugeColumns(QWidget* parent, QSize size, QString className, const std::vector<GaugeFaceItem>& face,
                 std::vector<ColumnRefs> columns);

  // Step of a press for the keys held with it (positive; Down negates it).
  virtual std::int64_t stepFor(Qt::KeyboardModifiers modifiers) const;
  void Event_Opening() override;

 private:
  void arrowPressed(int column, bool up, Qt::KeyboardModifiers modifiers);
  void helpReleased();
  Where handlerWhere(const QString& child, const QString& event) const;
  Where methodWhere(const QString& method, const QString& label) const;

  QString className_;
  std::vector<ColumnRefs> columns_;
};

// Seamline plan-view gauge: four columns A-D with captions; steps 5, 1
// with Option, 10 with Shift.
class ccFourValues : public ccGaugeColumns {
  Q_OBJECT
 public:
  explicit ccFourValues(QWidget* parent = nullptr);
  std::int64_t iA = 0, iMaxA = 0, iMinA = 0, iB = 0, iMaxB = 0, iMinB = 0, iC = 0, iMaxC = 0, iMinC = 0, iMinD = 0,
               iD = 0, iMaxD = 0;
  void ChangeC(std::int64_t d) { Change(2, d); }
  void ChangeD(std::int64_t d) { Change(3, d); }
  void UpdateUI_C() { UpdateUI(2); }
  void UpdateUI_D() { UpdateUI(3); }
};

// The compact four-column gauge, without captions; the plain and Shift
// steps are the host's (default 5 and 10), Option steps by 1.
class ccFourValuesMinimal : public ccGaugeColumns {
  Q_OBJECT
 public:
  explicit ccFourValuesMinimal(QWidget* parent = nullptr);
  std::int64_t iA = 0, iMaxA = 0, iMinA = 0, iB = 0, iMaxB = 0, iMinB = 0, iC = 0, iMaxC = 0, iMinC = 0, iMinD = 0,
               iD = 0, iMaxD = 0;
  std::int64_t deltaNoKey = 5;
  std::int64_t deltaShiftKey = 10;
  void ChangeC(std::int64_t d) { Change(2, d); }
  void ChangeD(std::int64_t d) { Change(3, d); }
  void UpdateUI_C() { UpdateUI(2); }
  void UpdateUI_D() { UpdateUI(3); }

 protected:
  std::int64_t stepFor(Qt::KeyboardModifiers modifiers) const override;
};

// Shows the four values its host holds after a press (a press held short of
// what the gauge asked), redrawing only when one differs from the gauge's.
template <class FourColumns>
void ShowFourValues(FourColumns& g, std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  if (g.iA == a && g.iB == b && g.iC == c && g.iD == d) return;
  g.iA = a, g.iB = b, g.iC = c, g.iD = d;
  g.UpdateUI_A();
  g.UpdateUI_B();
  g.UpdateUI_C();
  g.UpdateUI_D();
}

// The profile window's bow or stern pair: two columns A and B.
class ccTwoValues : public ccGaugeColumns {
  Q_OBJECT
 public:
  explicit ccTwoValues(QWidget* parent = nullptr);
  std::int64_t iA = 0, iMaxA = 0, iMinA = 0, iB = 0, iMaxB = 0, iMinB = 0;
};

// The pair's ShowFourValues.
inline void ShowTwoValues(ccTwoValues& g, std::int64_t a, std::int64_t b) {
  if (g.iA == a && g.iB == b) return;
  g.iA = a, g.iB = b;
  g.UpdateUI_A();
  g.UpdateUI_B();
}
