#pragma once
// Base of the value controls: a transparent panel whose children are
// registered by name at fixed design positions and keep their distances to
// the anchored edges when the host gives the panel another size.
//
// Every label of a control shows its whole one-line text: a text that the
// installed fonts make wider than the label's box is drawn in a smaller
// size of the label's font, worked out again from the given size whenever
// the text, the font or the box changes (a host sets captions after the
// control is built, often while it opens).
//
// A control "opens" at its first show: Event_Opening runs once, and the
// controls raise their opening signal (Open_Instance and its kin) from it.
// Hosts connect to the signals before they show the control.
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

#include "util/CatchAll.h"
#include "util/RuntimeException.h"

class ccContainer : public QWidget {
  Q_OBJECT
 public:
  enum Anchor { AnchorLeft = 1, AnchorTop = 2, AnchorRight = 4, AnchorBottom = 8 };

  explicit ccContainer(QWidget* parent, int designWidth, int designHeight);

  // Whether a handler is connected to the signal of that name (the
  // control's declared events are its signals).
  bool IsEventImplemented(const QString& eventName) const;

  // The child registered under the name, as the given kind. A missing child
  // or one of another kind throws: the caller's catch-all reports it.
  template <typename T>
  T* childAs(const QString& name) const {
    for (const Entry& e : entries_)
      if (e.name == name) {
        if (T* t = qobject_cast<T*>(e.widget)) return t;
        throw NilObjectException(QStringLiteral("Child \"") + name + QStringLiteral("\" has another kind"));
      }
    throw NilObjectException(QStringLiteral("No child \"") + name + QStringLiteral("\""));
  }

  // Design size, before any host placement.
  QSize designSize() const { return design_; }
  bool isOpened() const { return opened_; }

 protected:
  // Registers a child at its design rectangle; children created later lie
  // above earlier ones.
  template <typename T>
  T* addChild(const QString& name, T* widget, const QRect& rect, int anchors = AnchorLeft | AnchorTop) {
    widget->setParent(this);
    widget->setObjectName(name);
    widget->setGeometry(rect);
    entries_.push_back({name, widget, anchors, rect, rect, QFont(), QFont()});
    widget->show();
    widget->raise();
    return widget;
  }

  // Runs once, at the first show.
  virtual void Event_Opening() {}

  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Entry {
    QString name;
    QWidget* widget;
    int anchors;
    QRect placed;   // may be narrower than nothing while the host is small
    QRect applied;  // what the last layout gave the child
    QFont given;    // a label's font as its builder or host set it
    QFont fitted;   // what the last fitting gave the label
    bool fittedOnce = false;
  };
  void relayout();
  void fitLabels();

  QSize design_;
  QSize laidOutFor_;  // the size the children are placed for now
  std::vector<Entry> entries_;
  bool opened_ = false;
};

// Location of a handler in a control: the dotted path, then label lines as
// the control's own reports word them.
inline Where controlWhere(const QString& dotted, const QStringList& labels) { return Where{dotted, labels}; }
