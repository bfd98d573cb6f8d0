/*
 * Builds the dialog in two passes: the constructor first creates and places the controls with
 * placeholder texts, then replaces each text in its own guarded step. Those steps and the Done
 * button's click go through fill, which hands the work to CatchAll::run with the window, control
 * and event it belongs to. The static helpers only turn version data and the build instant into
 * strings, so they can be called without a dialog.
 */
#include "app/winAboutBox.h"

#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeZone>

#include "util/CatchAll.h"

namespace {

// Serves both as the dialog's object name and as the window part of each guard location, so the
// two stay the same.
const QString kWin = QStringLiteral("winAboutBox");
const QString kAuthor = QStringLiteral("the Quendrel developers");
const QString kContact = QStringLiteral("quendrel@example.org");

// The label belongs to parent, which deletes it. small scales the inherited font to 85 percent, so
// a 10 point font becomes 8.5, and bold is set either way.
QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, int w, int h, bool small, bool bold,
                  const QString& placeholder) {
  auto* l = new QLabel(placeholder, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(x, y, w, h);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  l->setWordWrap(true);
  QFont f = l->font();
  if (small) f.setPointSizeF(f.pointSizeF() * 0.85);
  f.setBold(bold);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(p);
  return l;
}

// Each text is filled by its own guarded step, so a failure leaves only that
// control with its placeholder.
template <typename F>
void fill(const char* control, const char* event, F&& step) {
  // For example, fill("labName", "Opening", ...) runs its step under the location winAboutBox,
  // labName, Opening.
  CatchAll::run(Where::controlEvent(kWin, QString::fromLatin1(control), QString::fromLatin1(event)),
                std::forward<F>(step));
}

}  // namespace

// With major 2, minor 1 and Version "beta" this gives "Version 2.1 beta KV:Version"; an empty
// Version drops its leading space too, giving "Version 2.1 KV:Version".
QString winAboutBox::VersionLine(const App::VersionData& v) {
  QString line = QStringLiteral("Version ") + QString::number(v.MajorVersion) + '.' + QString::number(v.MinorVersion);
  if (!v.Version.isEmpty()) line += ' ' + v.Version;
  return line + QStringLiteral(" KV:Version");
}

// The instant is moved to local time before the time of day is dropped, so the date can differ
// from the UTC one: 23:30 UTC on May 4 reads as May 5 two hours east.
QString winAboutBox::ReleaseDateText(const QDateTime& buildInstantUtc) {
  // Qt has no "medium" date style: the locale's abbreviated month, the day
  // and the year read as the medium style does in English.
  const QDate day = buildInstantUtc.toLocalTime().date();
  return QStringLiteral("Release Date: ") + QLocale().toString(day, QStringLiteral("MMM d, yyyy"));
}

QDateTime winAboutBox::BuildInstant() {
#ifdef QUENDREL_BUILD_EPOCH
  // The macro must hold whole seconds since the Unix epoch. The result stays in UTC, and
  // ReleaseDateText does the change to local time.
  return QDateTime::fromSecsSinceEpoch(qint64(QUENDREL_BUILD_EPOCH), QTimeZone::utc());
#else
  return QDateTime::currentDateTimeUtc();
#endif
}

winAboutBox::winAboutBox(const App::VersionData& version, QWidget* parent) : QDialog(parent) {
  setObjectName(kWin);
  setWindowTitle(QString());
  setFixedSize(320, 400);
  setModal(true);
  // This replaces the whole set of flags, so Qt::Dialog has to be repeated here. Qt hides a widget
  // whose flags change, so the call belongs before the dialog is shown.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("Icon64"));
  icon->setGeometry(128, 8, 64, 64);
  icon->setPixmap(QPixmap(QStringLiteral(":/app/Icon64.png")));

  labName = makeLabel(this, "labName", 20, 84, 280, 19, false, true, QStringLiteral("APP_NAME"));
  labVersion = makeLabel(this, "labVersion", 20, 115, 280, 30, true, false, QStringLiteral("App.Version"));
  labDescription =
      makeLabel(this, "labDescription", 24, 150, 280, 39, true, false, QStringLiteral("ABOUT_BOX_DESCRIPTION"));
  taCredits = new QPlainTextEdit(QStringLiteral("ABOUT_BOX_CREDITS"), this);
  taCredits->setObjectName(QStringLiteral("taCredits"));
  taCredits->setGeometry(20, 200, 280, 96);
  taCredits->setReadOnly(true);
  // Long lines wrap at the width of the box, which is the default of QPlainTextEdit, so no
  // sideways scrolling is needed.
  taCredits->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  labCopyright = makeLabel(this, "labCopyright", 20, 340, 280, 14, true, false,
                           QStringLiteral("COPYRIGHT_PREFIX + AUTHOR_NAME"));
  suHomePage = makeLabel(this, "suHomePage", 24, 363, 267, 17, false, false, QStringLiteral("APP_HOME_PAGE_STRING"));
  labReleaseDate = makeLabel(this, "labReleaseDate", 20, 310, 280, 20, true, false,
                             QStringLiteral("RELEASE_DATE_TITLE + RELEASE_DATE"));
  pbDone = new QPushButton(QStringLiteral("Done"), this);
  pbDone->setObjectName(QStringLiteral("pbDone"));
  pbDone->setGeometry(270, 8, 40, 17);
  // Enter then presses Done from anywhere in the dialog that does not use the key itself.
  pbDone->setDefault(true);
  pbDone->setAutoDefault(true);
  connect(pbDone, &QPushButton::clicked, this, [this] {
    fill("pbDone", "Pressed", [&] { accept(); });
  });

  // The fill steps dereference the control members, so they must come after all the controls have
  // been made.
  fill("labName", "Opening", [&] { labName->setText(QStringLiteral("QuendrelZ4")); });
  fill("labVersion", "Opening", [&] { labVersion->setText(VersionLine(version)); });
  fill("labDescription", "Opening", [&] {
    labDescription->setText(version.Description.isEmpty() ? QStringLiteral("Ruzar Edozor") : version.Description);
  });
  fill("taCredits", "Opening", [&] {
    taCredits->setPlainText(QStringLiteral("\n\nPlease credit ") + kAuthor +
                            QStringLiteral("\n\nSend comments and bug descriptions to ") + kContact);
  });
  fill("labCopyright", "Opening", [&] { labCopyright->setText(version.Copyright + QStringLiteral(" KV:Copyright")); });
  fill("suHomePage", "OpenStaticURL", [&] {
    // No home page: the link stays hidden and opens nothing.
    suHomePage->setText(QString());
    suHomePage->setVisible(false);
  });
  fill("labReleaseDate", "Opening", [&] { labReleaseDate->setText(ReleaseDateText(BuildInstant())); });
}
