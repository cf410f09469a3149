/*
 * Keeps the catalogue's paths in one table that links a registry key, a default name and a member,
 * so that defaults and stored values are filled by the same kind of loop. The last two functions
 * build an area's file path from its header.
 */
#include "export/katalog/NastaveniKatalogu.h"

#include "model/HlavickaOblasti.h"
#include "platform/Registr.h"

namespace {

struct TCestaKatalogu {
  const char* Klic;
  const char* Vychozi;
  QString TNastaveniKatalogu::*Hodnota;
};

// A setting without a row here gets neither its default nor its stored value.
constexpr TCestaKatalogu Polozky[] = {
    {"CestaMapyDetailu", "map", &TNastaveniKatalogu::CestaMapyDetailu},
    {"CestaMapyOblasti", "obl", &TNastaveniKatalogu::CestaMapyOblasti},
    {"SouborMist", "mista.csv", &TNastaveniKatalogu::SouborMist},
    {"SouborInfoOblasti", "data.txt", &TNastaveniKatalogu::SouborInfoOblasti},
    {"CestaSeznamuMist", "mista", &TNastaveniKatalogu::CestaSeznamuMist},
    {"SouborZnamek", "tz_08-11-30a.csv", &TNastaveniKatalogu::SouborZnamek},
    {"SouborMapyCR", "mapacr.bmp", &TNastaveniKatalogu::SouborMapyCR},
    {"SouborMapySR", "mapasr.bmp", &TNastaveniKatalogu::SouborMapySR},
};

}  // namespace

TNastaveniKatalogu TNastaveniKatalogu::Vychozi(const QString& slozkaProgramu) {
  TNastaveniKatalogu n;
  // The program folder must end with a separator: "C:/Denik/" gives "C:/Denik/Katalog/map".
  for (const TCestaKatalogu& p : Polozky)
    n.*p.Hodnota = slozkaProgramu + QStringLiteral("Katalog/") + QLatin1String(p.Vychozi);
  return n;
}

TNastaveniKatalogu TNastaveniKatalogu::Nacti(const TRegistr& registr,
                                             const QString& slozkaProgramu) {
  // Defaults come first because the loop passes each member's present value as the fallback for
  // its key.
  TNastaveniKatalogu n = Vychozi(slozkaProgramu);
  for (const TCestaKatalogu& p : Polozky)
    n.*p.Hodnota = registr.CtiText(SekceKatalogu, QLatin1String(p.Klic), n.*p.Hodnota);
  return n;
}

// Takes the text before the first semicolon, or all of it when there is none: "a;b" gives "a".
QString ZakladOblasti(const THlavickaOblasti& oblast) { return oblast.Soubor.section(u';', 0, 0); }

QString CestaOblasti(const QString& predpona, const THlavickaOblasti& oblast,
                     const QString& pripona) {
  return predpona + ZakladOblasti(oblast) + pripona;
}
