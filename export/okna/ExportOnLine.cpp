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

// After a commit whose outcome the connection took with it: whether the route's row is there,
// looked up on a new connection by its map's name, which no other route has.
bool TrasaUlozena(TDatabazeOnLine& databaze, const TPristupOnLine& pristup, const QString& mapa) {
  QString chyba;
  bool nalezena = false;
  return databaze.Pripoj(pristup, chyba) && databaze.NajdiTrasu(mapa, nalezena, chyba) && nalezena;
}

QString NeznamyVysledek(const QStringList& obrazky) {
  QString zprava = T("Spojení s databází se přerušilo při potvrzení: není známo, zda on-line "
                     "deník %1 uložil.")
                       .arg(obrazky.isEmpty() ? T("výlet") : T("trasu"));
  if (!obrazky.isEmpty())
    zprava += T(" Její obrázky zůstaly na FTP serveru: %1. Před dalším nahráním ověřte, zda "
                "v deníku trasa s těmito obrázky není.")
                  .arg(obrazky.join(QStringLiteral(", ")));
  return zprava;
}

// The pictures of a unit that did not go up deleted again; those that may have stayed.
QStringList SmazObrazky(TFtpOnLine& ftp, const QStringList& obrazky) {
  QStringList zustaly;
  QString chyba;
  for (const QString& soubor : obrazky) {
    qint64 velikost = 0;
    // A picture whose upload failed at its start is not there to delete.
    if (!ftp.Smaz(soubor, chyba) && !(ftp.Velikost(soubor, velikost, chyba) && velikost < 0))
      zustaly << soubor;
  }
  return zustaly;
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
    using TPotvrzeni = TDatabazeOnLine::TPotvrzeni;
    TPotvrzeni potvrzeni = TPotvrzeni::Odmitnuto;
    if (hotovo && (!vylet || databaze.VlozVylet(*vylet, klic, chyba)))
      potvrzeni = databaze.Potvrd(chyba);
    // The route and its trip went in one transaction: the route's row tells for both. The map
    // is the first picture, and by the commit both are up.
    if (potvrzeni == TPotvrzeni::Nezname && trasa_ &&
        TrasaUlozena(databaze, pristup, nahrane.value(0)))
      potvrzeni = TPotvrzeni::Potvrzeno;
    if (potvrzeni == TPotvrzeni::Potvrzeno) {
      tras += trasa_ != nullptr;
      vyletu += vylet != nullptr;
      return true;
    }
    if (potvrzeni == TPotvrzeni::Nezname) {
      // The rows may be in: their pictures stay with them.
      chyba += u'\n' + NeznamyVysledek(nahrane);
    } else {
      databaze.Vrat();
      const QStringList zustaly = SmazObrazky(ftp, nahrane);
      if (!zustaly.isEmpty())
        chyba += u'\n' + T("Z FTP serveru se nepodařilo smazat obrázky: %1.")
                             .arg(zustaly.join(QStringLiteral(", ")));
    }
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
