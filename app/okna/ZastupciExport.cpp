/*
 * Defines two export windows, one with sizes for the profile and the map together, the other for
 * an image of one of them, chosen by radio buttons. Both take their controls from the TZastupce
 * helpers, and the numbers start at 0.
 */
#include "app/okna/ZastupciExport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

TFExport* FExport = nullptr;
TFExportObr* FExportObr = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

TFExport::TFExport() : TZastupce(QStringLiteral("FExport"), QStringLiteral("Export")) {
  SESirkaProfilu = Cislo(QStringLiteral("SESirkaProfilu"), 0);
  SEVyskaProfilu = Cislo(QStringLiteral("SEVyskaProfilu"), 0);
  SESirkaMapy = Cislo(QStringLiteral("SESirkaMapy"), 0);
  SEVyskaMapy = Cislo(QStringLiteral("SEVyskaMapy"), 0);
  SEKomprese = Cislo(QStringLiteral("SEKomprese"), 0);
}

TFExportObr::TFExportObr() : TZastupce(QStringLiteral("FExportObr"), T(u"Export do obrázku")) {
  // The returned pair is unpacked in order, so RBProfil is the button that starts checked.
  std::tie(RBProfil, RBMapa) = Prepinace(QStringLiteral("RBProfil"), T(u"Výškový profil"),
                                         QStringLiteral("RBMapa"), QStringLiteral("Mapu"));
  SESirka = Cislo(QStringLiteral("SESirka"), 0);
  SEVyska = Cislo(QStringLiteral("SEVyska"), 0);
  SEKomprese = Cislo(QStringLiteral("SEKomprese"), 0);
}
