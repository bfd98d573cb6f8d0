#pragma once
// The drawing canvas of every stage window: one scale for both axes, so the
// hull is seen at true proportions.
//
// World coordinates are design units (mm) with y upward; pixel coordinates
// count from the control's top-left corner with y downward. A window sets the
// four world bounds and calls InitialDimension; from then on
//   column = xZeroPix + Round(xToPixel * x),  row = yZeroPix + Round(yToPixel * y)
// with yToPixel = -xToPixel. Round sends halves away from zero, everywhere.
//
// Drawing is retained: every operation adds shapes (in pixels) to a layer or
// a named entry, and the paint draws the whole content in one fixed order
// (see paintContent). Nothing paints at once; callers ask with PaintFire.
#include <QImage>
#include <QPainterPath>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "geometry/Dou2Array.h"
#include "geometry/curves/BezSeg.h"
#include "geometry/curves/DotMobile.h"
#include "geometry/curves/OneLine.h"
#include "geometry/curves/PolylinePix.h"
#include "canvas/NamedShapes.h"
#include "geometry/Object2D.h"
#include "geometry/Point.h"

class QPainter;

class cnIsotropic : public QWidget {
  Q_OBJECT

 public:
  // Names a layer (or, 15, every layer but the horizontal and vertical lines)
  // for ClearGroup2D.
  enum class enGroup2D_Property : qint64 {
    BezSeg = 0,
    CurveLines1 = 1,
    CurveLines2 = 2,
    CurveLines3 = 3,
    CurveLinesGeneral = 4,
    DotM = 5,
    Draw = 6,
    FadeG2D_Lines = 7,
    FadeShapes = 8,
    Polylines = 9,
    Rectangles = 10,
    StraightLines = 11,
    HorizontalLines = 12,
    VerticalLines = 13,
    Ovals = 14,
    AllButHorizontalVertical = 15,
  };

  // A coordinate given as this value to the dot-moving operations stays.
  static constexpr double kKeepCoordinate = -99987.0;

  explicit cnIsotropic(QWidget* parent = nullptr);
  ~cnIsotropic() override;

  // ---- Properties (public, as the windows read and write them) ----
  qint64 xMax = 0, yMax = 0;        // world bounds, set by the window
  qint64 xZeroPix = 0, yZeroPix = 0;  // pixel of world x = 0 / y = 0
  qint64 xMin = 0, yMin = 0;
  double xToPixel = 0.0;  // pixels per world unit along x
  double yToPixel = 0.0;  // = -xToPixel: rows grow downward
  std::vector<double> arX{0.0, 0.0};
  std::vector<double> arY{0.0, 0.0};
  std::shared_ptr<Dou2Array> D2A;  // point table of the DrawD2A family; null until assigned
  double pixelToX = 0.0, pixelToY = 0.0;  // world point of the last PixelToXY
  std::vector<Object2DPtr> ao2D_Stack;
  Group2DPtr g2D_Draw;
  std::shared_ptr<QImage> myPict;  // backdrop picture, transparent ARGB; null until opening
  std::vector<std::shared_ptr<OneLine>> aOneLines;
  Group2DPtr lineUnderConstruction;  // never painted
  Group2DPtr g2D_CurveLines1;
  Color backgroundColor{0x000000};
  std::shared_ptr<QPainterPath> gpBezier;
  Group2DPtr g2D_BezSeg;
  std::vector<std::shared_ptr<BezSeg>> aBS;
  Group2DPtr g2D_DotM;  // item i shows aDM[i]; painted last
  std::vector<std::shared_ptr<DotMobile>> aDM;
  qint64 xMouseUp = 0, yMouseUp = 0;
  qint64 indexDotM_Hit = 0;
  Group2DPtr g2D_StraightLines;
  Group2DPtr g2D_Rectangles;
  std::shared_ptr<NamedShapes<Object2DPtr>> dObject2D;  // a null value is logged and skipped
  std::vector<Point> apPoints;
  std::shared_ptr<NamedShapes<Group2DPtr>> dGO2D_CurveShape;
  Group2DPtr g2D_CurveLines2;
  Group2DPtr g2D_CurveLines3;
  Group2DPtr g2D_FadeShapes;     // painted first
  Group2DPtr g2D_FadeG2D_Lines;  // painted second
  Group2DPtr g2D_Polylines;
  Group2DPtr g2D_CurveLinesGeneral;
  QString nameInstance;
  Group2DPtr g2D_Ovals;
  Group2DPtr g2D_VerticalLines;
  Group2DPtr g2D_HorizontalLines;

  // The picture the control shows as its backdrop (the one SizeAdjustPict and
  // the opening set; ErasePictureReadyToDraw leaves it).
  std::shared_ptr<QImage> backdrop() const { return backdrop_; }

  // ---- Core ----
  void Constructor();
  void Event_Opening();
  void OpeningEventCode();
  void InitialDimension(const QString& name);
  void StartOver();
  void ErasePictureReadyToDraw();
  void SizeAdjustPict();

  qint64 xPixelFromX(double x) const;
  qint64 yPixelFromY(double y) const;
  double xWorldFromX(qint64 px) const;
  double yWorldFromY(qint64 py) const;
  qint64 xrw_F_xpix(qint64 px) const;
  qint64 yrw_F_ypix(qint64 py) const;
  Point PointPixelFromPointWorld(const Point& p) const;
  std::vector<Point> PointsPixFromPointsWorld(const std::vector<Point>& points, bool reverse) const;
  Point PixelPtFromWorldPt(const Point& p) const;
  void PixelToXY(qint64 px, qint64 py);

  void PaintFire(bool flag = true);
  // Paints the whole content in the fixed order; the areas are only handed
  // on to PaintDot.
  void Event_Paint(QPainter& g, const QVector<QRect>& areas = {});
  // The canvas as a picture of its size, painted as the screen would show it.
  QImage renderImage();

  void ClearGroup2D(enGroup2D_Property which);
  void ClearGroup2D(qint64 which) { ClearGroup2D(enGroup2D_Property(which)); }
  void ClearAllVectorDrawings();
  void ClearDictionaryObject2D();
  void NilAll();
  void Add_dObject2D(const QString& name, const Object2DPtr& shape) {}

  void DiskCanvasProperties(const QString& prefix);
  QString DebugAll();
  // The scale file's text (what DiskCanvasProperties writes).
  QString ScaleFileText() const;

  // ---- Drawing primitives ----
  // Kept for older drawing code and marked deprecated there: DrawRealLine,
  // DrawRealLine__, DrawRealLineXM__, DrawRealLineYM__, DrawPolyline,
  // xrw_F_xpix, yrw_F_ypix and Add_dObject2D (which stores nothing).
  void DrawStraightLine(double x1, double y1, double x2, double y2, double opacity, const Color& color,
                        double width);
  void DrawStraightLine(const Point& p1, const Point& p2, double opacity, const Color& color, double width);
  void DrawVerticalLine(double x, const Color& color, double opacity, double width);
  void DrawVerticalLine(qint64 column, const Color& color, double opacity, double width);
  void DrawHorizontalLine(double y, const Color& color, double opacity, double width);
  void DrawHorizontalLine(qint64 row, const Color& color, double opacity, double width);
  void VerticalMarker(const QString& name, qint64 column, qint64 row, qint64 length, bool downward,
                      double opacity, const Color& color, double width);

  void DrawRectangleCorners(double x1, double y1, double x2, double y2, double borderOpacity,
                            const Color& borderColor, double borderWidth, double fillOpacity,
                            const Color& fillColor);
  void DrawCirclePixelAtLocation(double x, double y, double radius, double borderOpacity,
                                 const Color& borderColor, qint64 borderWidth, double fillOpacity,
                                 const Color& fillColor);
  void DrawDot(double x, double y, qint64 radius, qint64 borderOpacity, const Color& borderColor,
               qint64 borderWidth, qint64 fillOpacity, const Color& fillColor);

  void DrawRealLine__(double x1, double y1, double x2, double y2, double opacity,
                                     const Color& color, double width);
  void DrawRealLine(double x1, double y1, double x2, double y2, double opacity,
                                   const Color& color, double width);
  void DrawRealLineXM__(double x1, double y1, double x2, double y2, double opacity,
                                       const Color& color, double width);
  void DrawRealLineYM__(double x1, double y1, double x2, double y2, double opacity,
                                       const Color& color, double width);

  void DrawPolyline(const std::shared_ptr<PolylinePix>& poly, double opacity, const Color& color,
                                   double width);
  void DrawFillPoly(const std::shared_ptr<Dou2Array>& table, const Color& fillColor);
  void DrawFillPoly(const std::vector<Point>& vertices, const Color& fillColor);

  void ColorBackground(const Color& color, double opacity);
  void WhiteBackground(double opacity);
  void LightGrayBackground(double opacity);
  void DrawWaterRect(const Color& color, double opacity);

  void DrawCircleCenterRadius(double x, double y, double radius, bool corner, double borderOpacity,
                              const Color& borderColor, double borderWidth, double fillOpacity,
                              const Color& fillColor);
  void DrawCircleCenterRadiusYM(double x, double y, double radius, bool corner, double borderOpacity,
                                const Color& borderColor, double borderWidth, double fillOpacity,
                                const Color& fillColor);
  void DrawSquareCenterSide(double x, double y, double side, bool corner, double borderOpacity,
                            const Color& borderColor, double borderWidth, double fillOpacity,
                            const Color& fillColor);
  void DrawRectangleCenterWthHt(double x, double y, double width, double height, bool corner,
                                double borderOpacity, const Color& borderColor, double borderWidth,
                                double fillOpacity, const Color& fillColor);
  void DrawTriangle(double x1, double y1, double x2, double y2, double x3, double y3, double borderOpacity,
                    const Color& borderColor, double borderWidth, double fillOpacity, const Color& fillColor,
                    double figureX, double figureY);
  void DrawDownHemiCircleCenterRadius(double x, double y, double radius, double borderOpacity,
                                      const Color& borderColor, double borderWidth, double fillOpacity,
                                      const Color& fillColor);

  void DrawPolygon(const std::vector<double>& vertices, double borderOpacity, const Color& borderColor,
                   double borderWidth, double fillOpacity, const Color& fillColor, double x, double y);
  void Draw4VertexPoly(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double borderOpacity, const Color& borderColor, double borderWidth, double fillOpacity,
                       const Color& fillColor, double x, double y);

  void DrawD2A(double opacity, const Color& color, double width);
  void DrawD2A_OnlyMirror();
  void DrawD2A_AndMirror(double opacity, const Color& color, double width);
  void DrawD2A_AndReflection();
  void DrawD2A_Opaque();
  void DrawD2A_OnlyMirrorOpaque();
  void DrawD2A_AndMirrorOpaque();

  void DrawText(const QString& text, double x, double y, const QString& fontName, double fontSize,
                qint64 horizontal, qint64 vertical, double opacity, const Color& color, bool bold, bool italic,
                bool underline);
  void DrawTextLeftUpperCorner(const QString& text, const QString& fontName, double fontSize, double opacity,
                               const Color& color, bool bold, bool italic, bool underline);

  void DrawDot3Pixel(double x, double y, const Color& color);
  void DrawSquareNine(double x, double y, const Color& color);
  void DrawStar(double x, double y, const Color& color);
  void DrawDotSmallSize(double x, double y, qint64 diameter, const Color& color);

  // ---- Curve construction, named shapes, dots ----
  void AddLineSeg_LUC(double x1, double y1, double x2, double y2, double opacity, const Color& color,
                      double width);
  void AddLineSeg_LUC(qint64 x1, qint64 y1, qint64 x2, qint64 y2, double opacity, const Color& color,
                      double width);
  void AddLineSeg_LUC(const Point& p1, const Point& p2, bool world, double opacity, const Color& color,
                      double width);
  void AddBezSeg_LUC(const std::shared_ptr<BezSeg>& seg, double opacity, const Color& color, double width);
  void LineUnderConstructAdd(qint64 target);
  void UpdateBezSegPix();
  void PolylineAdd(const std::shared_ptr<PolylinePix>& poly, bool world, double opacity, const Color& color,
                   double width);
  void LineUnderContructionTo_dGO2D(const QString& key);
  void LineUnderContructionTo_Poly();
  void Clone_dGO2D_ToFade(const QString& key, const Color& color, double opacity);

  void SetDictObject2D_Property(const QString& key, const QString& property, double value, const Color& color);
  QVariant GetDictObject2D_Property(const QString& key, const QString& property);

  void AddDM_g2D_DM(const std::shared_ptr<DotMobile>& dot);
  void SyncDM_g2D_DM();
  void PositionRealModifyDM(qint64 index, double x, double y);
  void PositionPixModifyDM(qint64 index, qint64 x, qint64 y);
  qint64 DotHit(qint64 x, qint64 y);
  QString rsDotData();

  void Draw_apPoints(double opacity, const Color& color, double width);
  void Resize_apPoints(qint64 lastIndex);
  void AddToDictionary_apPoints(const QString& key, double opacity, const Color& color, double width);
  void DictAllCurveCopyTo_g2DAllCurve(const QString& key, double opacity, const Color& color, double width);
  void AddPointArrayToDictionary(const std::vector<Point>* points, const QString& key, double opacity,
                                 const Color& color, double width);

  void CurveShapeCubicBezier(const std::shared_ptr<CurveShape>& shape, const Point& start, const Point& end,
                             const Point& control1, const Point& control2);
  void BezierCurveShapeCubic(const std::shared_ptr<CurveShape>& shape, const Point& start, const Point& end,
                             const Point& control1, const Point& control2);

  void Clone_dObj2D_ToFadeShape(const QString& key, double opacity, const Color& color);

 signals:
  void Open_Instance();
  void Paint_Instance();
  void PaintDot(QPainter* g, const QVector<QRect>& areas);

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The one rounding of the canvas (halves away from zero) and a conversion
  // that never turns a NaN or an infinity into an integer.
  static double Round(double v);
  static qint64 toPixel(double v);
  double xPix(double x) const;  // the column as a whole-number double
  double yPix(double y) const;
  Color fillColorOfPlatform() const;
  // A pixel marker picture centred on a world point, in the general layer.
  void appendMarker(const QImage& img, double x, double y);
  void appendTo(const Group2DPtr& layer, const Object2DPtr& shape, const char* layerName);
  std::shared_ptr<CurveShape> segment(double x1, double y1, double x2, double y2, double opacity,
                                      const Color& color, double width) const;
  void drawD2APairs(bool mirror, double opacity, const Color& color, double width, const char* method);
  void drawD2AFigure(int mode, const char* method);

  std::shared_ptr<QImage> backdrop_;
  bool opened_ = false;
  bool badFitReported_ = false;
  QSet<QString> nilKeysLogged_;

  // The whole picture at the given pixel ratio, painted off the GUI thread;
  // the missing named shapes are logged first, on the calling thread.
  QImage paintedPicture(qreal pixelRatio);
  void NoteMissingShapes();
  // Background and layers in their fixed order. It reads the shapes only and
  // calls no widget function, so it may run on a painting thread.
  void PaintLayers(QPainter& g, const Color& platformFill) const;
};
