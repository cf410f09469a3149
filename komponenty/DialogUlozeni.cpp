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

bool Nahradit(const QString& soubor) {
  const QString otazka = QString::fromUtf16(u"Soubor %1 již existuje.\nChcete jej nahradit?")
                             .arg(QFileInfo(soubor).fileName());
  return FZprava.Zobraz(otazka, TFZprava::IkonaVarovani, TFZprava::TlacitkaAnoNe) == TFZprava::Ano;
}

}  // namespace

TDialogUlozeni::TDialogUlozeni(QWidget* rodic, const QString& titulek, const QString& filtr,
                               const QString& pripona)
    : QFileDialog(rodic, titulek, QString(), filtr), pripona_(pripona) {
  setAcceptMode(AcceptSave);
  setFileMode(AnyFile);
  // The question is ours, asked of the name with its extension; a platform's own dialog would
  // ask of the name as typed, before the extension is added.
  setOptions(DontUseNativeDialog | DontConfirmOverwrite);
  NastavPriponu();
  connect(this, &QFileDialog::filterSelected, this, &TDialogUlozeni::NastavPriponu);
}

void TDialogUlozeni::NastavPriponu() {
  if (pripona_.isEmpty()) return;
  const QString filtru = PriponaFiltru(selectedNameFilter());
  setDefaultSuffix(filtru.isEmpty() ? pripona_ : filtru);
}

QString TDialogUlozeni::Proved() {
  return exec() == Accepted && !selectedFiles().isEmpty() ? selectedFiles().constFirst()
                                                          : QString();
}

void TDialogUlozeni::accept() {
  // A filter chosen by the program rather than the user gave no signal.
  NastavPriponu();
  const QStringList soubory = selectedFiles();
  if (soubory.size() == 1 && QFileInfo(soubory.constFirst()).isFile() &&
      !Nahradit(soubory.constFirst()))
    return;
  QFileDialog::accept();
}

QString VyberSouborKUlozeni(QWidget* okno, const QString& titulek, const QString& filtr,
                            const QString& pripona) {
  TDialogUlozeni dialog(okno, titulek, filtr, pripona);
  return dialog.Proved();
}
