// The export form's on-line mode: each route with its trip sent as one unit, its rows in one
// transaction committed only once its pictures are up and its trip row is in.

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTemporaryDir>

#include "export/okna/Export.h"
#include "export/online/DatabazeOnLine.h"
#include "export/online/DenikOnLine.h"
#include "export/online/FtpOnLine.h"
#include "export/online/Pristup.h"
#include "export/online/RadkyOnLine.h"
#include "komponenty/Progress.h"

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// What went up whole before a failure.
QString Nahrano(int tras, int vyletu) {
  return T("Na on-line deník bylo celých nahráno před chybou: tras %1, výletů %2.")
      .arg(tras)
      .arg(vyletu);
}

}  // namespace

bool TFExport::NahrajObrazek(bool nakresleno, TFtpOnLine& ftp, const QString& slozka,
                             const QString& soubor, QStringList& nahrane, QString& chyba) {
  if (!nakresleno) {
    chyba = T("%1: obrázek se nepodařilo nakreslit").arg(soubor);
    return false;
  }
  const QString mistni = slozka + u'/' + soubor;
  qint64 velikost = -1;
  if (!UlozJpeg(mistni, Image, true, chyba) || !ftp.Velikost(soubor, velikost, chyba)) return false;
  if (velikost > 0 && !ftp.Smaz(soubor, chyba)) return false;
  // Named before it is sent: a file left half-written on the server goes with the rest.
  nahrane << soubor;
  const bool nahrano = ftp.Nahraj(mistni, soubor, chyba);
  QFile::remove(mistni);
  return nahrano;
}

bool TFExport::NahrajTrasu(TDatabazeOnLine& databaze, TFtpOnLine& ftp, const QString& slozka,
                           qint64& klic, QStringList& nahrane, QString& chyba) {
  const QString id = IdentifikatorObrazku(*QRandomGenerator::system());
  const bool nahrano =
      databaze.VlozTrasu(RadekTrasy(*trasa_, id), klic, chyba) &&
      databaze.VlozItinerar(klic, RadkyItinerare(*trasa_), chyba) &&
      NahrajObrazek(VykresliMapu(50), ftp, slozka, SouborMapy(id), nahrane, chyba) &&
      NahrajObrazek(VykresliProfil(50), ftp, slozka, SouborProfilu(id), nahrane, chyba);
  Progress->Nastav(0);
  return nahrano;
}

bool TFExport::NahrajDenik(QString& chyba) {
  TPristupOnLine pristup;
  if (!NactiPristup(QProcessEnvironment::systemEnvironment(), pristup, chyba)) return false;
  // The pictures live here only between their drawing and their upload.
  const QTemporaryDir slozka;
  if (!slozka.isValid()) {
    chyba = T("Dočasnou složku obrázků nelze vytvořit: %1").arg(slozka.errorString());
    return false;
  }
  QStringList tabulky = {QStringLiteral("trasa"), QStringLiteral("itinerar")};
  if (Denik) tabulky << QStringLiteral("vylet");
  TDatabazeOnLine databaze;
  TFtpOnLine ftp;
  if (!databaze.Pripoj(pristup, chyba) || !databaze.OverTabulky(tabulky, chyba) ||
      !ftp.Pripoj(pristup, chyba))
    return false;

  int tras = 0, vyletu = 0;
  // One unit: the route, when there is one, and the trip, when there is one.
  const auto jednotka = [&](const TVyletOnLine* vylet) {
    QStringList nahrane;
    std::optional<qint64> klic;
    bool hotovo = true;
    if (trasa_) {
      qint64 k = 0;
      hotovo = NahrajTrasu(databaze, ftp, slozka.path(), k, nahrane, chyba);
      klic = k;
    }
    hotovo =
        hotovo && (!vylet || databaze.VlozVylet(*vylet, klic, chyba)) && databaze.Potvrd(chyba);
    if (hotovo) {
      tras += trasa_ != nullptr;
      vyletu += vylet != nullptr;
      return true;
    }
    databaze.Vrat();
    QString jina;
    for (const QString& soubor : nahrane) ftp.Smaz(soubor, jina);
    chyba += u'\n' + Nahrano(tras, vyletu);
    return false;
  };

  if (!Denik) return jednotka(nullptr);
  for (int i = 0; i < Denik->PocetVyletu(); ++i) {
    trasa_ = Denik->NactiTrasu(i, Progress);
    oblast_ = Denik->OblastTrasy();
    const TVyletOnLine vylet = Denik->Vylet(i);
    if (!jednotka(&vylet)) return false;
  }
  return true;
}
