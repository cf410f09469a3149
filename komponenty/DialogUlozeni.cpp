#include "komponenty/DialogUlozeni.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "model/Zprava.h"

namespace {

// "Obrázek BMP (*.bmp)" -> "bmp"; empty when the filter's first pattern is not one extension.
QString PriponaFiltru(const QString& filtr) {
  static const QRegularExpression vzor(QStringLiteral(R"(\(\s*\*\.([^\s;*?.)]+)[\s;)])"));
  return vzor.match(filtr).captured(1);
}

}  // namespace

bool SmiNahraditSoubor(const QString& soubor) {
  if (!QFileInfo(soubor).isFile()) return true;
  const QString otazka = QString::fromUtf16(u"Soubor %1 již existuje.\nChcete jej nahradit?")
                             .arg(QFileInfo(soubor).fileName());
  return FZprava.Zobraz(otazka, TFZprava::IkonaVarovani, TFZprava::TlacitkaAnoNe) == TFZprava::Ano;
}

TDialogUlozeni::TDialogUlozeni(QWidget* rodic, const QString& titulek, const QString& filtr,
                               const QString& pripona, TPridani pridani)
    : QFileDialog(rodic, titulek, QString(), filtr), pripona_(pripona), pridani_(pridani) {
  setAcceptMode(AcceptSave);
  setFileMode(AnyFile);
  // The question is ours, asked of the name with its extension; a platform's own dialog would
  // ask of the name as typed, before the extension is added.
  setOptions(DontUseNativeDialog | DontConfirmOverwrite);
  NastavPriponu();
  connect(this, &QFileDialog::filterSelected, this, &TDialogUlozeni::NastavPriponu);
}

QString TDialogUlozeni::Pripona() const {
  const QString filtru = PriponaFiltru(selectedNameFilter());
  return filtru.isEmpty() ? pripona_ : filtru;
}

void TDialogUlozeni::NastavPriponu() {
  if (pridani_ == KdyzChybi && !pripona_.isEmpty()) setDefaultSuffix(Pripona());
}

QString TDialogUlozeni::SPriponou(const QString& soubor) const {
  const QString pripona = QLatin1Char('.') + Pripona();
  // A folder typed is one to go into, as the dialog does with it.
  if (pridani_ == KdyzChybi || pripona.size() == 1 || QFileInfo(soubor).isDir() ||
      soubor.endsWith(pripona, Qt::CaseInsensitive))
    return soubor;
  return soubor + pripona;
}

QString TDialogUlozeni::Proved() { return exec() == Accepted ? soubor_ : QString(); }

void TDialogUlozeni::accept() {
  // A filter chosen by the program rather than the user gave no signal.
  NastavPriponu();
  const QStringList soubory = selectedFiles();
  if (soubory.size() != 1) return;
  soubor_ = SPriponou(soubory.constFirst());
  if (SmiNahraditSoubor(soubor_)) QFileDialog::accept();
}

QString VyberSouborKUlozeni(QWidget* okno, const QString& titulek, const QString& filtr,
                            const QString& pripona, TDialogUlozeni::TPridani pridani) {
  TDialogUlozeni dialog(okno, titulek, filtr, pripona, pridani);
  return dialog.Proved();
}
