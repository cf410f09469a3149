// Places from the waypoints of a GPX file, paths from its tracks and routes.

#include <cmath>

#include "model/Cisla.h"
#include "model/CtenarGpx.h"
#include "model/Hrana.h"
#include "model/Souradnice.h"
#include "model/UkazateleNaHrany.h"
#include "model/UkazateleNaUzly.h"
#include "model/Uzel.h"

namespace {

// The part of the file that the import takes; false with the message. A file that ended early
// gives what stood whole before its end, and konec then says where it ended.
bool CtiGpx(const QString& soubor, TCastGpx cast, QList<TBodGpx>& body, QList<TStopaGpx>& stopy,
            QString& chyba, QString& konec) {
  QByteArray bajty;
  if (!NactiSouborGps(soubor, bajty, chyba)) return false;
  TCtenarGpx ctenar(bajty, cast);
  if (!ctenar.Cti()) {
    if (!ctenar.Zkraceny()) {
      chyba = ZpravaChybyGps(soubor, ctenar.Chyba());
      return false;
    }
    konec = ZpravaGpsZkraceny(soubor, ctenar.Chyba());
  }
  body = std::move(ctenar.Body);
  stopy = std::move(ctenar.Stopy);
  return true;
}

// What the import found, said when it adds nothing: where the file ended early, before that.
QString NicNenalezeno(const QString& konec, const QString& duvod) {
  return konec.isEmpty() ? duvod : konec + u' ' + duvod;
}

std::unique_ptr<TUzel> Misto(const TBodGpx& bod) {
  auto misto = std::make_unique<TUzel>();
  misto->Delka = Zaokrouhli(bod.Delka, 6);
  misto->Sirka = Zaokrouhli(bod.Sirka, 6);
  misto->Jmeno = bod.Jmeno;
  misto->Text = bod.Komentar;
  if (bod.Vyska) misto->Vyska = Zaokrouhli(*bod.Vyska, 0);
  return misto;
}

// The length grows by every step in space between two points, its height counted only where
// both points have an elevation; the profile takes the points that have one.
std::unique_ptr<THrana> Cesta(const TStopaGpx& stopa, double faktor) {
  auto cesta = std::make_unique<THrana>();
  double delka = 0;
  for (qsizetype k = 0; k < stopa.size(); ++k) {
    const TBodGpx& bod = stopa[k];
    if (k > 0) {
      const TBodGpx& pred = stopa[k - 1];
      const double d = VzdalenostKm(pred.Delka, pred.Sirka, bod.Delka, bod.Sirka);
      const double h = pred.Vyska && bod.Vyska ? (*pred.Vyska - *bod.Vyska) * 0.001 : 0;
      delka += std::sqrt(d * d + h * h) * faktor;
    }
    cesta->Tvar->Pridej(new TBod{Zaokrouhli(bod.Delka, 6), Zaokrouhli(bod.Sirka, 6)});
    if (bod.Vyska) cesta->Profil->Pridej(new TBod{Zaokrouhli(delka, 3), Zaokrouhli(*bod.Vyska, 0)});
  }
  cesta->Delka = Zaokrouhli(delka, 3);
  return cesta;
}

}  // namespace

bool TUkazateleNaUzly::ImportGpx(const QString& soubor, const TNazvyKonstant& nazvy,
                                 QList<TRadekUzlu>& radky, QString& chyba) {
  QList<TBodGpx> body;
  QList<TStopaGpx> stopy;
  QString konec;
  if (!CtiGpx(soubor, TCastGpx::Body, body, stopy, chyba, konec)) return false;
  if (body.isEmpty()) {
    // Whether the file holds tracks instead says why none were found.
    QString vedle;
    CtiGpx(soubor, TCastGpx::Stopy, body, stopy, vedle, vedle);
    chyba = NicNenalezeno(konec, stopy.isEmpty() ? ZpravaBezBodu(soubor) : ZpravaJenStopy(soubor));
    return false;
  }
  std::vector<std::unique_ptr<TUzel>> mista;
  for (const TBodGpx& bod : std::as_const(body)) mista.push_back(Misto(bod));
  radky = PridejNovaMista(*this, mista, nazvy);
  chyba = konec;
  return true;
}

// A track or route without points makes no path.
bool TUkazateleNaHrany::ImportGpx(const QString& soubor, double faktor, qint32 prvniId,
                                  QString& chyba) {
  QList<TBodGpx> body;
  QList<TStopaGpx> stopy;
  QString konec;
  if (!CtiGpx(soubor, TCastGpx::Stopy, body, stopy, chyba, konec)) return false;
  std::vector<std::unique_ptr<THrana>> cesty;
  for (const TStopaGpx& stopa : std::as_const(stopy))
    if (!stopa.isEmpty()) cesty.push_back(Cesta(stopa, faktor));
  if (!PridejNoveHrany(*this, cesty, prvniId, soubor, chyba)) {
    chyba = NicNenalezeno(konec, chyba);
    return false;
  }
  chyba = konec;
  return true;
}
