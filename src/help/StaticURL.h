#pragma once
// A label that works as a web link: blue and underlined, purple under the
// pointer, red while pressed. Releasing the button inside it opens URL (or,
// when URL is empty, the shown text) in the system browser, but only an
// http or https address; anything else is refused and logged.
#include <QColor>
#include <QLabel>
#include <QString>

class StaticURL : public QLabel {
  Q_OBJECT

 public:
  explicit StaticURL(QWidget* parent = nullptr);

  QString URL() const { return url_; }
  void setURL(const QString& url) { url_ = url; }

  QColor textColor() const;

 signals:
  // Raised once, when the label is first shown: the host sets text and URL.
  void OpenStaticURL();

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void setTextColor(const QColor& c);
  void Opening();

  QString url_;
  bool opened_ = false;
};
