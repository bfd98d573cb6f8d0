/*
 * Builds the bar-gauge controls from static tables of children and steps their whole-number
 * columns within limits. The base constructor walks a face table, creates one widget per row and
 * wires the arrows and the help glyph. A press runs from arrowPressed through stepFor to Change,
 * which limits the number and calls UpdateUI if it moved; NeedRedraw follows. The numbers live in
 * public fields of the derived controls, reached through the pointers in columns_, so a host that
 * writes a field must call UpdateUI itself to show it. Column index, letter and child names are
 * tied together by kLetters.
 */
#include "controls/ccGaugeColumns.h"

#include "help/labInfo.h"

#include <QFrame>
#include <QMouseEvent>

#include "help/Help.h"

using K = GaugeFaceItem::Kind;
using Faces::FontKind;

namespace {

const QColor kGreen(0x00, 0x90, 0x51), kTurquoise(0x00, 0xFD, 0xFF), kBlue(0x00, 0x96, 0xFF),
    kOrange(0xFF, 0x93, 0x00), kLightGrey(0xEB, 0xEB, 0xEB), kCaptionGrey(0x5E, 0x5E, 0x5E),
    kGlyphBlue(0x01, 0x19, 0x93);
const QColor kBlack = Qt::black, kWhite = Qt::white;

GaugeFaceItem oval(const char* n, int x, int y, QColor c) { return {K::Oval, n, {x, y, 32, 32}, c}; }
GaugeFaceItem frame(const char* n, int x, int y) { return {K::Frame, n, {x, y, 10, 70}, kWhite}; }
// The 8-wide bar lies inside the 10-wide frame when x is one more than the frame's, as with rectC1
// at 151 in rectC0 at 150. The height of 30 and the y are just a starting look: UpdateUI replaces
// both and keeps x and width.
GaugeFaceItem fill(const char* n, int x, int y, QColor c) { return {K::Fill, n, {x, y, 8, 30}, c}; }
// The name has to be "ud" plus a column letter, because the constructor reads the column from the
// third character. The colour stays empty since the constructor does not read it for arrows.
GaugeFaceItem arrows(const char* n, int x, int y, int w = 15) { return {K::Arrows, n, {x, y, w, 23}, {}}; }
// "222" is a placeholder that stands until UpdateUI writes the column's number. The kind is a
// parameter so that a value can also be a help label, as labValA is on the four-column faces.
GaugeFaceItem value(const char* n, int x, int y, QColor c, K kind = K::Label) {
  return {kind, n, {x, y, 30, 20}, c, "222", FontKind::System, 0, true, Qt::AlignHCenter};
}
// Nothing here writes the limits into these labels, not even UpdateUI; the host has to set their
// texts when it sets the limits.
GaugeFaceItem limit(const char* n, int x, int y, FontKind f) {
  return {K::Label, n, {x, y, 25, 20}, kBlack, "222", f, 10, false, Qt::AlignHCenter};
}
GaugeFaceItem caption(const char* n, int x, int y, int w, const char* t, QColor c, Qt::Alignment a, K kind = K::Label) {
  return {kind, n, {x, y, w, 20}, c, t, FontKind::SmallSystem, 0, false, a};
}
GaugeFaceItem separator(const char* n, int x, int y) { return {K::Separator, n, {x, y, 20, 100}, {}}; }
GaugeFaceItem glyph(int x) { return {K::HelpGlyph, "labHelp", {x, 0, 16, 16}, kGlyphBlue, "\u24D8"}; }

const FontKind S = FontKind::SmallSystem, Y = FontKind::System;

// Seamline gauge, 270 x 155, in creation order.
const std::vector<GaugeFaceItem>& fourValuesFace() {
  // Built once, at the first call, and then shared by every instance. Row order is stacking order,
  // because addChild raises each new child: a disc must come before its value and a frame before
  // its bar, or the digits and the bar would be covered.
  static const std::vector<GaugeFaceItem> face = {
      oval("ovalD", 235, 40, kOrange),       oval("ovalC", 165, 40, kBlue),
      value("labValC", 166, 45, kLightGrey), oval("ovalB", 95, 40, kTurquoise),
      value("labValB", 96, 45, kBlack),      oval("ovalA", 25, 40, kGreen),
      value("labValA", 26, 45, kLightGrey, K::labAsk),
      frame("rectC0", 150, 45),              frame("rectD0", 220, 45),
      frame("rectB0", 80, 45),               frame("rectA0", 10, 45),
      fill("rectD1", 221, 84, kOrange),      fill("rectC1", 151, 84, kBlue),
      fill("rectB1", 81, 84, kTurquoise),    fill("rectA1", 11, 84, kGreen),
      arrows("udA", 35, 75),                 arrows("udB", 105, 75),
      arrows("udC", 175, 75),                arrows("udD", 245, 75, 13),
      value("labValD", 237, 45, kWhite),
      limit("labMaxA", 3, 25, S),            limit("labMaxB", 73, 25, S),
      limit("labMaxC", 143, 25, Y),          limit("labMaxD", 213, 25, Y),
      limit("labMinA", 3, 115, S),           limit("labMinB", 73, 115, S),
      limit("labMinC", 143, 115, Y),         limit("labMinD", 213, 115, Y),
      caption("labBow", 25, 3, 35, "BOW", kCaptionGrey, Qt::AlignLeft),
      caption("labStern", 210, 3, 35, "STERN", kCaptionGrey, Qt::AlignRight),
      caption("labFat", 115, 3, 40, "Fat", kBlack, Qt::AlignHCenter, K::labAsk),
      caption("labSvelte", 115, 130, 40, "Svelte", kBlack, Qt::AlignHCenter),
      separator("sep1", 55, 30),             separator("sep2", 125, 30),
      separator("sep3", 195, 30),            glyph(252),
  };
  return face;
}

// Waterline and curve-of-areas gauge, 270 x 120: the seamline face without
// captions, moved up.
const std::vector<GaugeFaceItem>& fourValuesMinimalFace() {
  // The child names match the seamline face apart from the four missing captions, so the base
  // class drives both faces with the same code.
  static const std::vector<GaugeFaceItem> face = {
      oval("ovalD", 235, 30, kOrange),       value("labValD", 236, 35, kBlack),
      oval("ovalC", 165, 30, kBlue),         value("labValC", 166, 35, kLightGrey),
      oval("ovalB", 95, 30, kTurquoise),     value("labValB", 96, 35, kBlack),
      oval("ovalA", 25, 30, kGreen),         value("labValA", 26, 35, kLightGrey, K::labAsk),
      frame("rectC0", 150, 30),              frame("rectD0", 220, 30),
      frame("rectB0", 80, 30),               frame("rectA0", 10, 30),
      fill("rectD1", 221, 69, kOrange),      fill("rectC1", 151, 69, kBlue),
      fill("rectB1", 81, 69, kTurquoise),    fill("rectA1", 11, 69, kGreen),
      arrows("udA", 35, 65),                 arrows("udB", 105, 65),
      arrows("udC", 175, 65),                arrows("udD", 245, 65),
      limit("labMaxA", 3, 10, S),            limit("labMaxB", 73, 10, S),
      limit("labMaxC", 143, 10, Y),          limit("labMaxD", 213, 10, Y),
      limit("labMinA", 3, 100, S),           limit("labMinB", 73, 100, S),
      limit("labMinC", 143, 100, Y),         limit("labMinD", 213, 100, Y),
      separator("sep1", 55, 15),             separator("sep2", 125, 15),
      separator("sep3", 195, 15),            glyph(253),
  };
  return face;
}

// Profile gauge pair, 135 x 120.
const std::vector<GaugeFaceItem>& twoValuesFace() {
  // Its columns are lettered A and B like the first two of the wider faces, which is what lets
  // UpdateUI find labValA, rectA0 and rectA1 here too.
  static const std::vector<GaugeFaceItem> face = {
      oval("ovalB", 96, 30, kOrange),   oval("ovalA", 26, 30, kGreen),
      frame("rectB0", 80, 30),          frame("rectA0", 10, 30),
      fill("rectB1", 81, 69, kOrange),  fill("rectA1", 11, 69, kGreen),
      arrows("udA", 35, 65),            arrows("udB", 105, 65),
      value("labValA", 27, 35, kLightGrey), value("labValB", 97, 35, kBlack),
      limit("labMaxA", 3, 10, S),       limit("labMaxB", 73, 10, S),
      limit("labMinA", 3, 100, S),      limit("labMinB", 73, 100, S),
      separator("sep1", 55, 15),        glyph(120),
  };
  return face;
}

// Maps a column index to the letter inside its children's names, and back again in the
// constructor. Renaming a lettered child in a face table breaks the lookups built from this.
const char kLetters[] = "ABCD";

}  // namespace

// The column pointers aim at fields of the derived object, whose initialisers run after this
// constructor. It may therefore store the pointers but must not read through them, which is why
// the face opens with placeholder texts and no call to UpdateUI.
ccGaugeColumns::ccGaugeColumns(QWidget* parent, QSize size, QString className, const std::vector<GaugeFaceItem>& face,
                               std::vector<ColumnRefs> columns)
    : ccContainer(parent, size.width(), size.height()), className_(std::move(className)), columns_(std::move(columns)) {
  for (const GaugeFaceItem& item : face) {
    const QString name = QString::fromLatin1(item.name);
    switch (item.kind) {
      case K::Oval:
        addChild(name, new ShapeBox(ShapeBox::Kind::Oval, item.color, kBlack, 0), item.rect);
        break;
      // Only the frame passes 1 as the last argument; the disc and the bar pass 0. The - 1 in
      // UpdateUI belongs to this border.
      case K::Frame:
        addChild(name, new ShapeBox(ShapeBox::Kind::Rectangle, item.color, kBlack, 1), item.rect);
        break;
      case K::Fill:
        addChild(name, new ShapeBox(ShapeBox::Kind::Rectangle, item.color, kBlack, 0), item.rect);
        break;
      case K::Arrows: {
        auto* ud = addChild(name, new UpDownArrows, item.rect);
        // "udC" has 'C' at index 2, which is at position 2 of "ABCD", so its presses step column
        // 2. The lambdas below copy the number because this local is gone by the time an arrow is
        // pressed.
        const int column = static_cast<int>(QByteArray(kLetters).indexOf(item.name[2]));
        connect(ud, &UpDownArrows::UpPressed, this, [this, column](Qt::KeyboardModifiers m) { arrowPressed(column, true, m); });
        connect(ud, &UpDownArrows::DownPressed, this,
                [this, column](Qt::KeyboardModifiers m) { arrowPressed(column, false, m); });
        break;
      }
      case K::Label:
      case K::labAsk: {
        QLabel* lab = nullptr;
        // The enumerator K::labAsk and the widget class labAsk share a name; the scoped enum keeps
        // them apart.
        if (item.kind == K::labAsk) {
          auto* h = new labAsk;
          h->enterColor = item.enterColor;
          h->exitColor = kBlack;
          lab = h;
        } else {
          lab = new QLabel;
        }
        Faces::styleLabel(lab, item.color, item.align, Faces::font(item.font, item.pointSize, item.bold));
        // Read as UTF-8, as the table's texts are plain C strings and the help glyph's character
        // lies outside Latin-1.
        lab->setText(QString::fromUtf8(item.text));
        addChild(name, lab, item.rect);
        break;
      }
      case K::Separator: {
        auto* sep = new QFrame;
        sep->setFrameShape(QFrame::VLine);
        sep->setFrameShadow(QFrame::Sunken);
        addChild(name, sep, item.rect);
        break;
      }
      case K::HelpGlyph: {
        auto* g = new ClickLabel;
        Faces::styleLabel(g, item.color, Qt::AlignLeft, Faces::font(FontKind::System));
        g->setText(QString::fromUtf8(item.text));
        g->setToolTip(QStringLiteral("Help information"));
        addChild(name, g, item.rect);
        labInfo::ShowInfoMark(g);
        // Connected to the release, so the help page opens when the button comes up over the
        // control's glyph.
        connect(g, &ClickLabel::MouseUp, this, &ccGaugeColumns::helpReleased);
        break;
      }
    }
  }
}

// Gives a path such as ccFourValues.udA.UpPressed for reports about a child's event.
Where ccGaugeColumns::handlerWhere(const QString& child, const QString& event) const {
  return controlWhere(className_ + '.' + child + '.' + event,
                      {QStringLiteral("CONTAINER_CONTROL_NAME") + className_,
                       QStringLiteral("CONTAINER_CONTROL_INSIDE: ") + child, QStringLiteral("EVENT HANDLER: ") + event});
}

// Path and label are separate parameters because they can differ in spelling: UpdateUI passes
// "UpdateUI_A" for the path and "updateUI_A" for the label.
Where ccGaugeColumns::methodWhere(const QString& method, const QString& label) const {
  return controlWhere(className_ + '.' + method,
                      {QStringLiteral("CUSTOM CONTROL NAME: ") + className_, QStringLiteral("METHOD NAME: ") + label});
}

// Virtual so that a derived gauge can supply its own steps; arrowPressed asks at each press, when
// the derived object is complete.
std::int64_t ccGaugeColumns::stepFor(Qt::KeyboardModifiers m) const {
  if (Faces::isShift(m)) return 10;  // Shift wins over Option
  if (Faces::isOption(m)) return 1;
  return 5;
}

void ccGaugeColumns::arrowPressed(int column, bool up, Qt::KeyboardModifiers modifiers) {
  const QString ud = QStringLiteral("ud") + QLatin1Char(kLetters[column]);
  CatchAll::run(handlerWhere(ud, up ? QStringLiteral("UpPressed") : QStringLiteral("DownPressed")), [&] {
    const std::int64_t step = stepFor(modifiers);
    // Negating INT64_MIN would overflow, and a derived gauge may return a step its host chose, so
    // that one value maps to INT64_MAX instead.
    Change(column, up ? step : (step == INT64_MIN ? INT64_MAX : -step));
    emit NeedRedraw();  // also when the value stayed at a limit
  });
}

// Adds delta to the host's field and holds the result within the limits. With value 98, maximum
// 100 and delta 5, the sum 103 is cut to 100. A value that already lies outside the limits is
// pulled inside by any call, even with delta 0.
void ccGaugeColumns::Change(int column, std::int64_t delta) {
  const QString letter(QLatin1Char(kLetters[column]));
  CatchAll::run(methodWhere(QStringLiteral("Change") + letter, QStringLiteral("Change") + letter), [&] {
    // The checked at() throws for a column this control lacks, such as 2 on the two-column gauge,
    // inside the run that carries the method's location.
    ColumnRefs& c = columns_.at(static_cast<size_t>(column));
    const std::int64_t before = *c.value;
    // Saturating add: a host value near the int64 ends must not overflow.
    std::int64_t v = 0;
    // A positive delta can overflow only upward and a negative one only downward, so the sign of
    // delta picks the end to stop at.
    if (__builtin_add_overflow(before, delta, &v)) v = delta > 0 ? INT64_MAX : INT64_MIN;
    v = std::min(v, *c.maximum);
    v = std::max(v, *c.minimum);  // the minimum is applied last, so it wins when the limits cross
    *c.value = v;
    // Must come after the store above, because UpdateUI reads the number back through the same
    // pointer.
    if (v != before) UpdateUI(column);
  });
}

// Redraws one column's number and bar from the host's current fields, changing none of them.
// Children are looked up by name at each call, so a missing child or one of another kind throws
// here.
void ccGaugeColumns::UpdateUI(int column) {
  const QString letter(QLatin1Char(kLetters[column]));
  CatchAll::run(methodWhere(QStringLiteral("UpdateUI_") + letter, QStringLiteral("updateUI_") + letter), [&] {
    const ColumnRefs& c = columns_.at(static_cast<size_t>(column));
    childAs<QLabel>(QStringLiteral("labVal") + letter)->setText(QString::number(*c.value));
    ShapeBox* frameBox = childAs<ShapeBox>(QStringLiteral("rect") + letter + QLatin1Char('0'));
    ShapeBox* fillBox = childAs<ShapeBox>(QStringLiteral("rect") + letter + QLatin1Char('1'));
    // The frame's present height is used, not the table's 70, so the bar's scale follows a resized
    // frame. On the seamline face a height of 30 puts the top at 45 + 70 - 1 - 30 = 84, the place
    // the table gives the bar at first.
    const int h = Faces::gaugeFillHeight(frameBox->height(), *c.value, *c.minimum, *c.maximum);
    // The bar stands on the frame's bottom border and grows upward.
    fillBox->setGeometry(fillBox->x(), frameBox->y() + frameBox->height() - 1 - h, fillBox->width(), h);
  });
}

// helpID is read at the click, so the host may set it at any time after construction.
void ccGaugeColumns::helpReleased() {
  CatchAll::run(handlerWhere(QStringLiteral("labHelp"), QStringLiteral("MouseUp")),
                [&] { Help::ShowHelp(helpID); });
}

void ccGaugeColumns::Event_Opening() {
  CatchAll::run(controlWhere(className_ + QStringLiteral(".Opening"),
                             {QStringLiteral("CUSTOM CONTROL NAME: ") + className_,
                              QStringLiteral("EVENT HANDLER: Opening")}),
                [&] { emit Open_Instance(); });
}

// Each triple must run value, maximum, minimum, the order of ColumnRefs. All three are pointers of
// one type, so a swapped pair would compile and limit the column wrongly.
ccFourValues::ccFourValues(QWidget* parent)
    : ccGaugeColumns(parent, {270, 155}, QStringLiteral("ccFourValues"), fourValuesFace(),
                     {{&iA, &iMaxA, &iMinA}, {&iB, &iMaxB, &iMinB}, {&iC, &iMaxC, &iMinC}, {&iD, &iMaxD, &iMinD}}) {}

ccFourValuesMinimal::ccFourValuesMinimal(QWidget* parent)
    : ccGaugeColumns(parent, {270, 120}, QStringLiteral("ccFourValuesMinimal"), fourValuesMinimalFace(),
                     {{&iA, &iMaxA, &iMinA}, {&iB, &iMaxB, &iMinB}, {&iC, &iMaxC, &iMinC}, {&iD, &iMaxD, &iMinD}}) {}

// Both fields are read at every press, so a host can change the steps while the gauge is showing.
// As in the base, Shift is tested first and wins when both keys are held.
std::int64_t ccFourValuesMinimal::stepFor(Qt::KeyboardModifiers m) const {
  if (Faces::isShift(m)) return deltaShiftKey;
  if (Faces::isOption(m)) return 1;
  return deltaNoKey;
}

// Two triples match the two lettered columns of the face; the table and this list have to grow
// together.
ccTwoValues::ccTwoValues(QWidget* parent)
    : ccGaugeColumns(parent, {135, 120}, QStringLiteral("ccTwoValues"), twoValuesFace(),
                     {{&iA, &iMaxA, &iMinA}, {&iB, &iMaxB, &iMinB}}) {}
