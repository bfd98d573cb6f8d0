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
  QPushButton* pbQuit() const { return pbQuit_; }
  QPushButton* pbGlobal() const { return pbGlobal_; }
  QPushButton* pbCloseAll() const { return pbCloseAll_; }
  QComboBox* puChoseWindow() const { return puChoseWindow_; }
  QPushButton* pbTest1() const { return pbTest1_; }
  QLabel* labNew() const { return labNew_; }
  labAsk* labName() const { return labName_; }
  QLabel* labNameEntry() const { return labNameEntry_; }
  QLabel* labOpen() const { return labOpen_; }
  QLabel* labSave() const { return labSave_; }
  QPushButton* pbJSON_SaveDesktop() const { return pbJSON_SaveDesktop_; }
  QLabel* labTutor() const { return labTutor_; }
  QPushButton* pbPractice() const { return pbPractice_; }
  QFrame* Separator1() const { return Separator1_; }
  QFrame* Separator2() const { return Separator2_; }
  QFrame* Separator3() const { return Separator3_; }
  QPushButton* pbSaveDefaultLocation() const { return pbSaveDefaultLocation_; }
  QPushButton* pbSave() const { return pbSave_; }
  QPushButton* pbOpen() const { return pbOpen_; }
  QPushButton* pbRevert() const { return pbRevert_; }
  QCheckBox* cbDeveloper() const { return cbDeveloper_; }
  QPushButton* pbHelpWelcomeOverview() const { return pbHelpWelcomeOverview_; }
  labInfo* labInfoSaveDefault() const { return labInfoSaveDefault_; }
  QPushButton* pbJustContinue() const { return pbJustContinue_; }
  QPushButton* pbRename() const { return pbRename_; }
  labInfo* labInfoSave() const { return labInfoSave_; }
  labInfo* labInfoRevert() const { return labInfoRevert_; }
  labInfo* labInfoOpen() const { return labInfoOpen_; }
  QFrame* Separator4() const { return Separator4_; }
  QLabel* labChanges() const { return labChanges_; }
  QLabel* labAlphaBeta() const { return labAlphaBeta_; }
  QLabel* labReleaseDate() const { return labReleaseDate_; }
  QLabel* labComment() const { return labComment_; }
  QFrame* SeparatorHoriz() const { return SeparatorHoriz_; }
  QPushButton* pbExamineQD_Old() const { return pbExamineQD_Old_; }
  labAsk* labQuendrelOld() const { return labQuendrelOld_; }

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

  bool _FileQuit_Action() override;

  // The default-location save; true when the file was written.
  bool DefaultLocationSave();

  // The release note under the version.
  static QString ReleaseNote();

 protected:
  bool MenuSwitch(const QString& item, std::int64_t stage) override;
  void WriteBack() override;  // the window's closing
  void Resized() override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls(QWidget* area);
  void Event_Opening() override;
  void pbQuit_Opening();
  void pbGlobal_Opening();
  void pbCloseAll_Opening();
  void puChoseWindow_Opening();
  void pbTest1_Opening();
  void pbJSON_SaveDesktop_Opening();
  void pbPractice_Opening();
  void pbOpen_Opening();
  void cbDeveloper_Opening();
  void LoadTutorDesign();
  void ShowChangesText();
  void hideDeveloperButton(QPushButton* b, const QString& name);

  bool shown_ = false;

  QPushButton* pbQuit_ = nullptr;
  QPushButton* pbGlobal_ = nullptr;
  QPushButton* pbCloseAll_ = nullptr;
  QComboBox* puChoseWindow_ = nullptr;
  QPushButton* pbTest1_ = nullptr;
  QLabel* labNew_ = nullptr;
  labAsk* labName_ = nullptr;
  QLabel* labNameEntry_ = nullptr;
  QLabel* labOpen_ = nullptr;
  QLabel* labSave_ = nullptr;
  QPushButton* pbJSON_SaveDesktop_ = nullptr;
  QLabel* labTutor_ = nullptr;
  QPushButton* pbPractice_ = nullptr;
  QFrame* Separator1_ = nullptr;
  QFrame* Separator2_ = nullptr;
  QFrame* Separator3_ = nullptr;
  QPushButton* pbSaveDefaultLocation_ = nullptr;
  QPushButton* pbSave_ = nullptr;
  QPushButton* pbOpen_ = nullptr;
  QPushButton* pbRevert_ = nullptr;
  QCheckBox* cbDeveloper_ = nullptr;
  QPushButton* pbHelpWelcomeOverview_ = nullptr;
  labInfo* labInfoSaveDefault_ = nullptr;
  QPushButton* pbJustContinue_ = nullptr;
  QPushButton* pbRename_ = nullptr;
  labInfo* labInfoSave_ = nullptr;
  labInfo* labInfoRevert_ = nullptr;
  labInfo* labInfoOpen_ = nullptr;
  QFrame* Separator4_ = nullptr;
  QLabel* labChanges_ = nullptr;
  QLabel* labAlphaBeta_ = nullptr;
  QLabel* labReleaseDate_ = nullptr;
  QLabel* labComment_ = nullptr;
  QFrame* SeparatorHoriz_ = nullptr;
  QPushButton* pbExamineQD_Old_ = nullptr;
  labAsk* labQuendrelOld_ = nullptr;
};
