/*
 * Builds the controls a list window starts with and closes it on OK. The constructor passes window
 * flags and limits to the base, then creates the list, the button and the label in turn and gives
 * each to place with its design rectangle and the edges it is tied to. The Look argument supplies
 * what differs between windows: list font, column lines and label rectangle. Rows and column
 * headings are not set here.
 */
#include "util/widgets/ArrayViewerBase.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "util/CatchAll.h"

namespace {

// A list box with a header, single-row selection and no tree decoration.
QTreeWidget* makeList(QWidget* parent, const QString& fontName, bool verticalLines) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QStringLiteral("lbArray"));
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  // Qt takes one row's height for all of them, which keeps long lists quick; every row added must
  // therefore be equally tall.
  list->setUniformRowHeights(true);
  list->setSortingEnabled(false);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setDragEnabled(false);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list->header()->setSectionsMovable(false);
  list->header()->setSectionResizeMode(QHeaderView::Interactive);
  list->setColumnCount(5);
  // An empty name keeps the font the list gets from its parent or the application.
  if (!fontName.isEmpty()) list->setFont(QFont(fontName));
  if (verticalLines)
    list->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid #d0d0d0; }"));
  return list;
}

}  // namespace

ArrayViewerBase::ArrayViewerBase(const QString& className, const QString& layoutTitle, QSize maximum,
                                 const Look& look)
    : MessageWindowBase(className, layoutTitle, QSize(200, 125), maximum, MessageSizing::Constants(), true,
                        true) {
  // Close and minimise in the title bar; the list may grow, the window is
  // not meant to fill the screen.
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

  lbArray_ = makeList(this, look.listFont, look.verticalLines);
  // In the 400 x 250 design this leaves 20 pixels at the right and ends at 195, 15 above the
  // button.
  place(lbArray_, QRect(20, 20, 360, 175), EdgeAll);

  pbOK_ = makeButton(QStringLiteral("pbOK"), QStringLiteral("OK"));
  pbOK_->setDefault(true);  // Return presses OK
  place(pbOK_, QRect(300, 210, 80, 20), EdgeRight | EdgeBottom);
  connect(pbOK_, &QPushButton::clicked, this, &ArrayViewerBase::pbOK_Pressed);

  labInfo_ = new QLabel(QStringLiteral("Information"), this);
  labInfo_->setObjectName(QStringLiteral("labInfo"));
  // The palette is changed in a copy, which has no effect until it is set back.
  QPalette colours = labInfo_->palette();
  colours.setColor(QPalette::WindowText, QColor(128, 63, 2));
  labInfo_->setPalette(colours);
  labInfo_->setFont(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
  labInfo_->setWordWrap(true);
  labInfo_->setTextInteractionFlags(Qt::NoTextInteraction);
  labInfo_->setAutoFillBackground(true);
  place(labInfo_, look.infoRect, EdgeLeft | EdgeRight | EdgeBottom);
}

void ArrayViewerBase::pbOK_Pressed() {
  CatchAll::run(Where::controlEvent(className(), QStringLiteral("pbOK"), QStringLiteral("Pressed")),
                [&] { accept(); });
}
