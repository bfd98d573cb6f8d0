#pragma once
// A small canvas in pixels of its own (origin top-left, y down), with no
// world mapping: four retained shape groups over an optional background. The
// seam-angle control draws its range wedge, reference line and arm on it.
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "geometry/Object2D.h"

class QPainter;

class cnGraph : public QWidget {
  Q_OBJECT
 public:
  // backColor's "no background" marker: blue 1, never used as a fill.
  static constexpr Color kNoBackground{0x000001};

  explicit cnGraph(QWidget* parent = nullptr);

  Color backColor = kNoBackground;
  Group2DPtr g2D_Rectangles;     // painted first; nothing adds to it
  Group2DPtr g2D_Ovals;          // second: the dots
  Group2DPtr g2D_AnyObject;      // last: the arcs
  Group2DPtr g2D_StraightLines;  // third: the lines

  void Constructor();
  void Event_Opening();
  void Event_Paint(QPainter& g);
  QImage renderImage();

  void DrawColorDot(qint64 x, qint64 y, qint64 radius, double borderOpacity, const Color& borderColor,
                    double borderWidth, double fillOpacity, const Color& fillColor);
  // Angles in degrees, clockwise on screen from +x.
  void DrawArc(qint64 x, qint64 y, double startAngle, double arcAngle, double height, double width,
               double borderOpacity, const Color& borderColor, double borderWidth, double fillOpacity,
               const Color& fillColor);
  void DrawStraightLine(double x, double y, double x2, double y2, double opacity, const Color& color, double width);
  void RemoveOldStraightLines();

  // Declared by the control and kept as no-ops: nothing calls them.
  void InitialDimension__() {}
  void InitialDimension(double, double, double, double) {}
  void DrawRealLine(double, double, double, double) {}
  void WhiteBackground() {}
  void LightGrayBackground() {}
  void DrawColorVertical(double, const Color&) {}
  void DrawColorHorizontal(double, const Color&) {}
  void DrawD2A() {}
  void DrawTextLeftUpperCorner(const QString&, qint64, const Color&, const QString&) {}
  void DrawTextLeftLowerCorner(const QString&, qint64, const Color&, const QString&) {}
  void ColorBackground(const Color&) {}
  void DrawY_X_RangeColor(const std::vector<double>&, qint64, qint64, qint64, const Color&) {}
  void D2A_Dimension(qint64) {}
  void D2A_Set(qint64, double, double) {}
  void DrawTextLocationXY(double, double, const QString&, qint64, const Color&, const QString&) {}
  void DrawTextLocationXY_PixelShiftX(double, double, const QString&, qint64, const Color&, const QString&, qint64) {}
  void DrawTextLocationXY_PixelShiftY(double, double, const QString&, qint64, const Color&, const QString&, qint64) {}
  void DrawY_X_RangeColorX_Double(const std::vector<double>&, double, double, double, double, const Color&) {}
  void DrawRealLineColor(double, double, double, double, const Color&) {}

 signals:
  void TellWindowOpen();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool opened_ = false;
};
