/*
 * Offers a position in degrees and minutes or in degrees, minutes and seconds, while the two
 * decimal fields passed to the constructor remain the real store. Vypln converts the decimal texts
 * into the parts of one panel; typing in a part or changing a hemisphere goes through Prepocti
 * back into the decimal field. The shared flag aktualizace_ blocks that way back while a panel is
 * being filled. The panels do not update each other, so the one about to be shown has to be filled
 * first.
 */
#include "admin/okna/ZapisPolohy.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <utility>

#include "admin/PoleCisel.h"
#include "admin/ZapisSouradnic.h"
#include "admin/okna/FiltrKlaves.h"
#include "model/Zprava.h"

namespace {

QLineEdit* Pole(const char* jmeno, int delka, int sirka, TDruhPole druh) {
  auto* pole = new QLineEdit;
  pole->setObjectName(QString::fromLatin1(jmeno));
  pole->setMaxLength(delka);
  pole->setFixedWidth(sirka);
  FiltrujKlavesy(pole, druh);
  return pole;
}

// The order of the items is a rule: index 0 is the positive hemisphere and 1 the negative, as the
// filling methods and Prepocti assume.
QComboBox* Polokoule(const char* jmeno, const char16_t* kladna, const char16_t* zaporna) {
  auto* seznam = new QComboBox;
  seznam->setObjectName(QString::fromLatin1(jmeno));
  seznam->addItems({QString::fromUtf16(kladna), QString::fromUtf16(zaporna)});
  seznam->setCurrentIndex(0);
  return seznam;
}

QLabel* Jednotka(const char16_t* znak) { return new QLabel(QString::fromUtf16(znak)); }

QWidget* Panel(const char* jmeno, const QList<QList<QWidget*>>& radky) {
  auto* panel = new QWidget;
  panel->setObjectName(QString::fromLatin1(jmeno));
  auto* mrizka = new QGridLayout(panel);
  mrizka->setContentsMargins(0, 0, 0, 0);
  mrizka->setHorizontalSpacing(3);
  for (int r = 0; r < radky.size(); ++r)
    for (int s = 0; s < radky[r].size(); ++s) mrizka->addWidget(radky[r][s], r, s);
  // The empty column after the last widget takes the spare width, so the fields stay together at
  // the left. The minutes rows have five widgets in columns 0 to 4, so column 5 stretches. At
  // least one row is required.
  mrizka->setColumnStretch(int(radky[0].size()), 1);
  return panel;
}

void Ukaz(const QString& spatne) {
  FZprava.Zobraz(NeniCislo(spatne), TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}

}  // namespace

// The flag is kept as a reference, so the caller's variable must outlive this object, and setting
// it there silences the recalculation here too. The two panels are created without a parent and
// get one when they are placed in a layout.
TZapisPolohy::TZapisPolohy(QLineEdit* sirka, QLineEdit* delka, bool& aktualizace, QObject* parent)
    : QObject(parent), sirka_(sirka), delka_(delka), aktualizace_(aktualizace) {
  ESirka5 = Pole("ESirka5", 2, 28, TDruhPole::Cele);
  ESirka6 = Pole("ESirka6", 7, 60, TDruhPole::Desetinne);
  CSirka7 = Polokoule("CSirka7", u"s.š.", u"j.š.");
  EDelka5 = Pole("EDelka5", 2, 28, TDruhPole::Cele);
  EDelka6 = Pole("EDelka6", 7, 60, TDruhPole::Desetinne);
  CDelka7 = Polokoule("CDelka7", u"v.d.", u"z.d.");
  PMinuty = Panel("PMinuty", {{ESirka5, Jednotka(u"°"), ESirka6, Jednotka(u"'"), CSirka7},
                              {EDelka5, Jednotka(u"°"), EDelka6, Jednotka(u"'"), CDelka7}});

  ESirka1 = Pole("ESirka1", 2, 28, TDruhPole::Cele);
  ESirka2 = Pole("ESirka2", 2, 28, TDruhPole::Cele);
  ESirka3 = Pole("ESirka3", 5, 48, TDruhPole::Desetinne);
  CSirka4 = Polokoule("CSirka4", u"s.š.", u"j.š.");
  EDelka1 = Pole("EDelka1", 2, 28, TDruhPole::Cele);
  EDelka2 = Pole("EDelka2", 2, 28, TDruhPole::Cele);
  EDelka3 = Pole("EDelka3", 5, 48, TDruhPole::Desetinne);
  CDelka4 = Polokoule("CDelka4", u"v.d.", u"z.d.");
  PVteriny = Panel(
      "PVteriny",
      {{ESirka1, Jednotka(u"°"), ESirka2, Jednotka(u"'"), ESirka3, Jednotka(u"''"), CSirka4},
       {EDelka1, Jednotka(u"°"), EDelka2, Jednotka(u"'"), EDelka3, Jednotka(u"''"), CDelka4}});

  // Connected after the controls have their first values, so building the panels writes nothing
  // into the decimal fields.
  for (QLineEdit* pole : {ESirka1, ESirka2, ESirka3})
    connect(pole, &QLineEdit::textChanged, this, [this] { ESirka1Change(); });
  connect(CSirka4, &QComboBox::currentIndexChanged, this, [this] { ESirka1Change(); });
  for (QLineEdit* pole : {EDelka1, EDelka2, EDelka3})
    connect(pole, &QLineEdit::textChanged, this, [this] { EDelka1Change(); });
  connect(CDelka4, &QComboBox::currentIndexChanged, this, [this] { EDelka1Change(); });
  for (QLineEdit* pole : {ESirka5, ESirka6})
    connect(pole, &QLineEdit::textChanged, this, [this] { ESirka5Change(); });
  connect(CSirka7, &QComboBox::currentIndexChanged, this, [this] { ESirka5Change(); });
  for (QLineEdit* pole : {EDelka5, EDelka6})
    connect(pole, &QLineEdit::textChanged, this, [this] { EDelka5Change(); });
  connect(CDelka7, &QComboBox::currentIndexChanged, this, [this] { EDelka5Change(); });
}

// Latitude is read first and reading stops at the first text that does not convert, so at most one
// message appears. After false the two outputs must not be used.
bool TZapisPolohy::CtiDesetinne(double& sirka, double& delka) const {
  for (auto [pole, cislo] : {std::pair{sirka_, &sirka}, std::pair{delka_, &delka}})
    if (!CtiStupne(pole->text(), *cislo)) {
      Ukaz(pole->text());
      return false;
    }
  return true;
}

bool TZapisPolohy::VyplnVteriny() {
  double sirka = 0;
  double delka = 0;
  if (!CtiDesetinne(sirka, delka)) return false;
  // Every setText below may emit textChanged, and without the flag a half-filled panel would be
  // converted and written over the decimal field. The former value is put back at the end, not
  // plain false, so a caller that had already set the flag keeps its block.
  const bool predtim = aktualizace_;
  aktualizace_ = true;
  const TZapisVteriny s = VterinyZeStupnu(sirka);
  ESirka1->setText(s.Stupne);
  ESirka2->setText(s.Minuty);
  ESirka3->setText(s.Vteriny);
  // The sign is carried by the hemisphere box, apart from the texts.
  CSirka4->setCurrentIndex(s.Zaporne ? 1 : 0);
  const TZapisVteriny d = VterinyZeStupnu(delka);
  EDelka1->setText(d.Stupne);
  EDelka2->setText(d.Minuty);
  EDelka3->setText(d.Vteriny);
  CDelka4->setCurrentIndex(d.Zaporne ? 1 : 0);
  aktualizace_ = predtim;
  return true;
}

// Both numbers are read before any field is touched, so on failure the panel keeps its former
// contents.
bool TZapisPolohy::VyplnMinuty() {
  double sirka = 0;
  double delka = 0;
  if (!CtiDesetinne(sirka, delka)) return false;
  const bool predtim = aktualizace_;
  aktualizace_ = true;
  // Latitude and longitude minutes are each written with their own number of decimals.
  const TZapisMinuty s = MinutyZeStupnu(sirka, DesetinMinutSirky);
  ESirka5->setText(s.Stupne);
  ESirka6->setText(s.Minuty);
  CSirka7->setCurrentIndex(s.Zaporne ? 1 : 0);
  const TZapisMinuty d = MinutyZeStupnu(delka, DesetinMinutDelky);
  EDelka5->setText(d.Stupne);
  EDelka6->setText(d.Minuty);
  CDelka7->setCurrentIndex(d.Zaporne ? 1 : 0);
  aktualizace_ = predtim;
  return true;
}

// The decimal notation needs no conversion, so any other value counts as success.
bool TZapisPolohy::Vypln(int zapis) {
  if (zapis == ZapisMinut) return VyplnMinuty();
  if (zapis == ZapisVterin) return VyplnVteriny();
  return true;
}

// Changes visibility alone. Exactly one of the three widgets is shown, the decimal one for any
// value that is neither minutes nor seconds.
void TZapisPolohy::UkazPanel(int zapis, QWidget* desetiny) {
  desetiny->setVisible(zapis != ZapisMinut && zapis != ZapisVterin);
  PMinuty->setVisible(zapis == ZapisMinut);
  PVteriny->setVisible(zapis == ZapisVterin);
}

void TZapisPolohy::ESirka1Change() { Prepocti(ESirka1, ESirka2, ESirka3, CSirka4, sirka_); }

void TZapisPolohy::EDelka1Change() { Prepocti(EDelka1, EDelka2, EDelka3, CDelka4, delka_); }

void TZapisPolohy::ESirka5Change() { Prepocti(ESirka5, ESirka6, nullptr, CSirka7, sirka_); }

void TZapisPolohy::EDelka5Change() { Prepocti(EDelka5, EDelka6, nullptr, CDelka7, delka_); }

// The minutes panel passes null for vteriny, which is converted as an empty text. Degrees 50 and
// minutes 30 stand for 50.5, or -50.5 with the second hemisphere chosen. When a part does not
// convert, it is reported and the decimal field keeps its text.
void TZapisPolohy::Prepocti(const QLineEdit* stupne, const QLineEdit* minuty,
                            const QLineEdit* vteriny, const QComboBox* polokoule, QLineEdit* cil) {
  if (aktualizace_) return;
  QString hodnota, spatne;
  if (StupneZVterin({stupne->text(), minuty->text(), vteriny ? vteriny->text() : QString(),
                     polokoule->currentIndex() == 1},
                    hodnota, spatne))
    cil->setText(hodnota);
  else
    Ukaz(spatne);
}

// Combo boxes have no read-only state and are disabled instead. Neither setting stops the code
// from filling the controls, so Vypln still works.
void TZapisPolohy::NastavJenProCteni(bool jenProCteni) {
  for (QLineEdit* pole :
       {ESirka5, ESirka6, EDelka5, EDelka6, ESirka1, ESirka2, ESirka3, EDelka1, EDelka2, EDelka3})
    pole->setReadOnly(jenProCteni);
  for (QComboBox* seznam : {CSirka7, CDelka7, CSirka4, CDelka4}) seznam->setEnabled(!jenProCteni);
}
