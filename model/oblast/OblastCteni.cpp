#include <QFile>
#include <memory>

#include "model/NazevSouboruOblasti.h"
#include "model/ZpravySouboru.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/ObsahSouboru.h"
#include "model/trasa/Trasa.h"

namespace {

// The whole file; null when there is none, false when it is there but cannot be read.
bool NactiCele(const QString& cesta, std::unique_ptr<QByteArray>& obsah) {
  obsah.reset();
  QFile soubor(cesta);
  if (!soubor.exists()) return true;
  if (!soubor.open(QIODevice::ReadOnly)) return false;
  obsah = std::make_unique<QByteArray>(soubor.readAll());
  return soubor.error() == QFileDevice::NoError;
}

}  // namespace

TNacteniOblasti TOblast::Nacti(bool propojit, bool sit, const QString& soubor, TPrubeh* prubeh,
                               int podil) {
  const bool vlastni = soubor.isEmpty();
  if (vlastni && !JeNazevSouboruOblasti(Soubor)) return {false, ChybaNazvuSouboru(Soubor)};
  const QString cesta = vlastni ? Cesta(QStringLiteral(".obl")) : soubor;
  QFile f(cesta);
  if (!f.open(QIODevice::ReadOnly)) return {false, ZpravaNelzeOtevrit(cesta)};

  // Reading and linking take half the share each.
  const int polovina = podil * 3 / 6;
  TObsahSouboru obsah(f, sit, vlastni, prubeh, polovina);
  const bool precteno = obsah.Cti();
  if (obsah.Neprecteno()) return {false, ZpravaNelzeOtevrit(cesta)};
  if (!precteno) return {false, obsah.Zprava(cesta)};
  const bool trasa = obsah.ZacatekTrasy >= 0;
  const TCtecPolozek ctecTrasy = trasa ? obsah.Trasa() : TCtecPolozek(QByteArrayView());
  if (obsah.Neprecteno()) return {false, ZpravaNelzeOtevrit(cesta)};
  if (trasa) {
    // Tried first against an empty area, so that a broken route leaves this one as it was.
    TCtecPolozek zkouska = ctecTrasy;
    const TNacteniOblasti cteni = TOblast().NactiTrasy(cesta, &zkouska, nullptr, 0);
    const std::unique_ptr<TTrasa> zkusena(cteni.Trasa);
    if (!cteni.Precteno) return cteni;
  }
  // Only the area's own file brings its media: a route file read into the open area must not
  // replace a blob holding changes not yet saved.
  std::unique_ptr<QByteArray> media;
  const QString cestaMedii = Cesta(QStringLiteral(".dat"));
  if (vlastni && !trasa && !NactiCele(cestaMedii, media))
    return {false, ZpravaNelzeOtevrit(cestaMedii)};

  obsah.Predej(*this);
  ZmenaSite();
  if (propojit && (!trasa || sit)) Propoj(prubeh, polovina);
  if (vlastni && !trasa) Data = std::move(media);
  if (!trasa) return {true, obsah.Zprava(cesta), nullptr};
  // The route's ids are resolved in the area as it now is: its own places and paths, or with
  // sit the route's copies just read and linked.
  TCtecPolozek ctec = ctecTrasy;
  TNacteniOblasti cteni = NactiTrasy(cesta, &ctec, prubeh, 0);
  if (cteni.Precteno) cteni.Zprava = obsah.Zprava(cesta);
  return cteni;
}
