// The anchored layout: each set of edges a stage window uses, worked by hand
// for one board that is wider and shorter than its design, so a control
// that stretches with the height is squeezed to its one-pixel floor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <iterator>
#include <vector>

#include "stages/common/AnchoredLayout.h"

namespace {

using AL = AnchoredLayout;

TEST(AnchoredLayout, EachEdgeSetMovesOrStretchesItsControlWhenTheBoardIsResized) {
  // Design board 200 x 100, resized to 260 x 80: 60 wider, 20 shorter.
  const QRect design(20, 30, 40, 10);
  struct Case {
    const char* name;
    int edges;
    QRect expected;
  };
  const Case cases[] = {
      {"none", 0, {20, 30, 40, 10}},
      {"Left|Top", AL::Left | AL::Top, {20, 30, 40, 10}},
      {"TopRight", AL::TopRight, {80, 30, 40, 10}},
      {"BottomLeft", AL::BottomLeft, {20, 10, 40, 10}},
      {"BottomRight", AL::BottomRight, {80, 10, 40, 10}},
      {"Left|Top|Right", AL::Left | AL::Top | AL::Right, {20, 30, 100, 10}},
      {"Left|Right|Bottom", AL::Left | AL::Right | AL::Bottom, {20, 10, 100, 10}},
      {"Top|Bottom", AL::Top | AL::Bottom, {20, 30, 40, 1}},
      {"All", AL::All, {20, 30, 100, 1}},
  };

  QWidget window;
  auto* board = new QWidget(&window);
  board->resize(200, 100);
  AnchoredLayout layout(QSize(200, 100));
  layout.follow(board);
  std::vector<QWidget*> controls;
  for (const Case& c : cases) {
    controls.push_back(new QWidget);
    layout.place(board, controls.back(), c.name, design, c.edges);
  }
  window.show();
  board->resize(260, 80);
  QApplication::processEvents();

  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(controls[i]->parentWidget(), board) << cases[i].name;
    EXPECT_EQ(controls[i]->geometry(), cases[i].expected) << cases[i].name;
  }
  // Back at the design size every control is at its design rectangle again.
  board->resize(200, 100);
  QApplication::processEvents();
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(controls[i]->geometry(), design) << cases[i].name;
}

}  // namespace
