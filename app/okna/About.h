#pragma once
// The about box, which also serves as the splash while the program starts: the edition's
// pictures, the version, the build date and, in the about box only, the site's address, the
// credits and a close button.

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class THlavicky;

class TFAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TFAbout(QWidget* parent = nullptr);

  // Modal: the about box with the credits of the areas of the list, returning when the user
  // closes it. Otherwise the splash: always on top, not waiting, the list not used.
  void Zobraz(bool modal, const THlavicky* hlavicky);
  // One line per entry: the program's author, then the administrator of every area whose id
  // is not 0, "---" between the entries.
  void NaplnTym(const THlavicky* hlavicky);

  // The window's translucency as the splash fade lowers it, 255 opaque; applied only while
  // AlphaBlend is on.
  void NastavAlphaBlend(bool zapnuto, int hodnota);
  bool AlphaBlend = true;
  int AlphaBlendValue = 255;

  QFrame* Shape1;
  QLabel* IObrazekQZ;
  QLabel* INapisQZ;
  QLabel* LVerze;
  QLabel* LVer;
  QLabel* LVytvoreno;
  QLabel* LDatum;
  QLabel* LAdresaWebu;
  QLabel* LTym;
  QPlainTextEdit* MVyplatniListina;
  QPushButton* BZavrit;

 protected:
  bool eventFilter(QObject* objekt, QEvent* udalost) override;

 private:
  void FormCreate();
  void BZavritClick();
  void LAdresaWebuClick();
};

extern TFAbout* FAbout;
