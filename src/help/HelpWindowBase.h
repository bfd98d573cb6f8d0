#pragma once
// What the HTML and the plain-text help windows share: the Done button at the
// bottom right, the view filling the rest with 20-pixel margins, the title
// rule of development mode, the size note that Done writes with Option held,
// and the modal showing (replaceable in tests, which must never block).
#include <QDialog>
#include <QPushButton>
#include <QString>
#include <functional>

class HelpWindowBase : public QDialog {
  Q_OBJECT

 public:
  // Runs a help window modally; the default calls exec().
  using ModalRunner = std::function<void(HelpWindowBase& window)>;
  static ModalRunner setModalRunner(ModalRunner runner);

  QPushButton* pbDone() const { return pbDone_; }
  // The view that shows the page (the text browser or the text area).
  virtual QWidget* view() const = 0;
  // The page as shown (HTML source or plain text).
  virtual QString pageText() const = 0;

 protected:
  HelpWindowBase(const QString& className, const QString& layoutTitle);

  // Sizes and places the window for a page (through the shared geometry rule).
  void sizeForPage(qint64 width, qint64 height, const QString& measuredText, const QFont& measureFont);
  // The title: the page title, or in development mode the id, the title and
  // the window size.
  void setTitleForPage(const QString& title, qint64 id);
  void showModal();

  void resizeEvent(QResizeEvent* event) override;
  // Places the view and Done for the current size (a hidden window gets no
  // resize events, so sizing calls this itself).
  void layoutChildren();

 private:
  void pbDone_Pressed();

  QString className_;
  QPushButton* pbDone_;
};
