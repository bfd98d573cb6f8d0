#pragma once
// The start window: where a design is begun (practice on the tutor design,
// or a new design by name), opened from a file, saved, reverted, renamed and
// continued, where older editions' files are turned into reports, and from
// which the program quits.
//
// Which controls it shows follows how far the open design has come
// (VisibilityControls): before a design has a name of its own it offers
// Practice, a name and Open; afterwards Rename and Continue, and Save, Save to
// Default Location and Revert only while the design differs from its revert
// point.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <cstdint>

#include "stages/common/StageWindowBase.h"

class labAsk;
class labInfo;
class KayakInfo;

class winEnterExit : public StageWindowBase {
  Q_OBJECT

 public:
  explicit winEnterExit(QWidget* parent = nullptr);

  // Content area, in points.
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 768;

  // Set by a successful save or open, cleared by naming a new design; kept
  // for the record, nothing reads it.
  bool hasBeenSavedOnce = false;

  // ---- controls, in creation order ----
  QPushButton* pbQuit;
  QPushButton* pbGlobal;
  QPushButton* pbCloseAll;
  QComboBox* puChoseWindow;
  QPushButton* pbTest1;
  QLabel* labNew;
  labAsk* labName;
  QLabel* labNameEntry;
  QLabel* labOpen;
  QLabel* labSave;
  QPushButton* pbJSON_SaveDesktop;
  QLabel* labTutor;
  QPushButton* pbPractice;
  QFrame* Separator1;
  QFrame* Separator2;
  QFrame* Separator3;
  QPushButton* pbSaveDefaultLocation;
  QPushButton* pbSave;
  QPushButton* pbOpen;
  QPushButton* pbRevert;
  QCheckBox* cbDeveloper;
  QPushButton* pbHelpWelcomeOverview;
  labInfo* labInfoSaveDefault;
  QPushButton* pbJustContinue;
  QPushButton* pbRename;
  labInfo* labInfoSave;
  labInfo* labInfoRevert;
  labInfo* labInfoOpen;
  QFrame* Separator4;
  QLabel* labChanges;
  QLabel* labAlphaBeta;
  QLabel* labReleaseDate;
  QLabel* labComment;
  QFrame* SeparatorHoriz;
  QPushButton* pbExamineQD_Old;
  labAsk* labQuendrelOld;

  // ---- state-driven display ----
  void VisibilityControls();
  void WindowTitleSet(const QString& name);

  // ---- handlers (public so the menu table and tests reach them) ----
  void pbQuit_Pressed();
  void pbGlobal_Pressed();
  void pbCloseAll_Pressed();
  void puChoseWindow_SelectionChanged(int row);
  void pbTest1_Pressed();
  void labNameEntry_MouseUp();
  void pbJSON_SaveDesktop_Pressed();
  void pbPractice_Pressed();
  void pbSaveDefaultLocation_Pressed();
  void pbSave_Pressed();
  void pbOpen_Pressed();
  void pbRevert_Pressed();
  void cbDeveloper_ValueChanged();
  void pbHelpWelcomeOverview_Pressed();
  void pbJustContinue_Pressed();
  void pbRename_Pressed();
  void pbExamineQD_Old_Pressed();

  bool _DesignCurveAreas_Action();
  bool _DesignProfile_Action();
  bool _DesignSeamline_Action();
  bool _DesignWaterline_Action();
  bool _DesignCrossSection_Action();
  bool _DesignAngle_Action();
  bool _FileQuit_Action();
  void Event_MenuBarSelected();

  // The default-location save; true when the file was written.
  bool DefaultLocationSave();

  // The release note under the version.
  static QString ReleaseNote();

 protected:
  void WriteBack() override;  // the window's closing
  void Resized() override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls(QWidget* area);
  void AddMenuHandlers();
  void Event_Opening();
  void pbQuit_Opening();
  void pbGlobal_Opening();
  void pbCloseAll_Opening();
  void puChoseWindow_Opening();
  void pbTest1_Opening();
  void pbJSON_SaveDesktop_Opening();
  void pbPractice_Opening();
  void pbOpen_Opening();
  void cbDeveloper_Opening();
  bool DesignMenu(const QString& item, std::int64_t stage);
  void LoadTutorDesign();
  void ShowChangesText();
  void hideDeveloperButton(QPushButton* b, const QString& name);

  bool shown_ = false;
};
