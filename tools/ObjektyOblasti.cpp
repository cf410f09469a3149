#include "tools/ObjektyOblasti.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "model/Cisla.h"
#include "model/Entita.h"
#include "model/Uzel.h"
#include "tools/Nahoda.h"
#include "tools/Teren.h"
#include "tools/Vahy.h"

using namespace Qt::StringLiterals;

namespace {

// Area and line types of the map-object tables.
enum : qint32 {
  PlochaLes = 0,
  PlochaLouka = 1,
  PlochaZastavba = 2,
  PlochaVoda = 3,
  PlochaCervenaSjezdovka = 13,
  LinieZeleznice = 4,
  LiniePotok = 5,
  LinieReka = 6,
  LinieVlek = 8,
};

constexpr const char16_t* Rybniky[] = {
    u"Velký rybník", u"Horní rybník", u"Černé jezero", u"Nový rybník", u"Zámecký rybník",
};
constexpr const char16_t* Potoky[] = {
    u"Bílý potok", u"Lesní potok", u"Černý potok", u"Studený potok", u"Mlýnský potok",
};

class TObjekty {
 public:
  TObjekty(const TZadaniSite& z, const TSit& sit, const TTeren& teren, TNahoda& n)
      : z_(z),
        sit_(sit),
        teren_(teren),
        n_(n),
        dx_((z.Vychod - z.Zapad) / (sit.Sloupcu - 1)),
        dy_((z.Sever - z.Jih) / (sit.Radku - 1)) {}

  QList<TEntita*> Generuj();

 private:
  TEntita* Nova(quint8 druh, qint32 typ, const QString& jmeno);
  void Bod(TEntita& e, double x, double y);
  // An irregular round outline of about the given half-widths in grid cells.
  void Skvrna(qint32 typ, double x, double y, double polosaX, double polosaY, const QString& jmeno);
  // The same anywhere in the area, of a size between the bounds.
  void NahodnaSkvrna(qint32 typ, double od, double po, const QString& jmeno);
  // A line across the whole area from west to east; its course depends on the longitude alone,
  // so that the neighbouring areas continue it.
  void Napric(qint32 typ, const QString& jmeno, std::function<double(double)> poloha);
  void Potok();
  void Sjezdovka();

  const TZadaniSite& z_;
  const TSit& sit_;
  const TTeren& teren_;
  TNahoda& n_;
  const double dx_;
  const double dy_;
  QList<TEntita*> objekty_;
};

TEntita* TObjekty::Nova(quint8 druh, qint32 typ, const QString& jmeno) {
  auto* e = new TEntita;
  e->Id = qint32(objekty_.size()) + 1;
  e->Druh = druh;
  e->Typ = typ;
  // As the area reader would decide it, so that a saved area reads back the same.
  e->ZpusobPopisu = VychoziZpusobPopisu(druh, typ);
  e->Jmeno = jmeno;
  objekty_.append(e);
  return e;
}

void TObjekty::Bod(TEntita& e, double x, double y) {
  e.Body->Pridej(new TBod{Zaokrouhli(x, 6), Zaokrouhli(y, 6), false});
}

void TObjekty::Skvrna(qint32 typ, double x, double y, double polosaX, double polosaY,
                      const QString& jmeno) {
  TEntita& e = *Nova(EntitaPlocha, typ, jmeno);
  const qint32 bodu = 8 + n_.Pod(10);
  const double faze = n_.Mezi(0, 2 * std::numbers::pi);
  for (qint32 k = 0; k < bodu; ++k) {
    const double uhel = 2 * std::numbers::pi * k / bodu;
    const double r = 1 + 0.25 * std::sin(3 * uhel + faze) + n_.Mezi(-0.1, 0.1);
    Bod(e, x + polosaX * dx_ * r * std::cos(uhel), y + polosaY * dy_ * r * std::sin(uhel));
  }
}

void TObjekty::NahodnaSkvrna(qint32 typ, double od, double po, const QString& jmeno) {
  // One draw per statement: the order in which a call's arguments are computed is the
  // compiler's, and the areas must come out the same from every compiler.
  const double x = n_.Mezi(z_.Zapad, z_.Vychod);
  const double y = n_.Mezi(z_.Jih, z_.Sever);
  const double polosaX = n_.Mezi(od, po);
  const double polosaY = n_.Mezi(od, po);
  Skvrna(typ, x, y, polosaX, polosaY, jmeno);
}

void TObjekty::Napric(qint32 typ, const QString& jmeno, std::function<double(double)> poloha) {
  TEntita& e = *Nova(EntitaLinie, typ, jmeno);
  const qint32 kroku = std::max<qint32>(2, 2 * (sit_.Sloupcu - 1));
  for (qint32 k = 0; k <= kroku; ++k) {
    const double x = z_.Zapad + (z_.Vychod - z_.Zapad) * k / kroku;
    Bod(e, x, z_.Jih + (z_.Sever - z_.Jih) * poloha(x));
  }
}

void TObjekty::Potok() {
  TEntita& e = *Nova(EntitaLinie, LiniePotok,
                     n_.Sance(0.7) ? QStringView(Nektery(n_, Potoky)).toString() : QString());
  double x = n_.Mezi(z_.Zapad, z_.Vychod), y = n_.Mezi(z_.Jih, z_.Sever);
  Bod(e, x, y);
  // Downhill, a step of about half a grid cell at a time, toward the lowest of eight headings.
  const qint32 kroku = 6 + n_.Pod(8);
  for (qint32 k = 0; k < kroku; ++k) {
    double nejnizsi = teren_.Vyska(x, y), nx = x, ny = y;
    for (qint32 s = 0; s < 8; ++s) {
      const double uhel = std::numbers::pi / 4 * s;
      const double tx = x + 0.6 * dx_ * std::cos(uhel), ty = y + 0.6 * dy_ * std::sin(uhel);
      if (const double v = teren_.Vyska(tx, ty); v < nejnizsi) {
        nejnizsi = v;
        nx = tx;
        ny = ty;
      }
    }
    if (nx == x && ny == y) break;
    x = nx;
    y = ny;
    Bod(e, x, y);
  }
  // A line needs two points.
  if (e.Body->Pocet() < 2) Bod(e, x + 0.5 * dx_, y);
}

void TObjekty::Sjezdovka() {
  const TUzel* vrchol =
      *std::max_element(sit_.Mista.begin(), sit_.Mista.end(),
                        [](const TUzel* a, const TUzel* b) { return a->Vyska < b->Vyska; });
  const double x = vrchol->Delka, y = vrchol->Sirka;
  TEntita& svah = *Nova(EntitaPlocha, PlochaCervenaSjezdovka, u"Sjezdovka "_s + vrchol->Jmeno);
  Bod(svah, x - 0.1 * dx_, y);
  Bod(svah, x + 0.1 * dx_, y);
  Bod(svah, x + 0.3 * dx_, y - 1.2 * dy_);
  Bod(svah, x - 0.2 * dx_, y - 1.2 * dy_);
  TEntita& vlek = *Nova(EntitaLinie, LinieVlek, u"Vlek"_s);
  Bod(vlek, x + 0.4 * dx_, y - 1.2 * dy_);
  Bod(vlek, x + 0.2 * dx_, y);
}

QList<TEntita*> TObjekty::Generuj() {
  const qint32 mist = qint32(sit_.Mista.size());
  for (qint32 k = std::max<qint32>(3, mist / 50); k > 0; --k)
    NahodnaSkvrna(PlochaLes, 1, 3, QString());
  for (qint32 k = std::max<qint32>(1, mist / 200); k > 0; --k)
    NahodnaSkvrna(PlochaLouka, 0.8, 2, QString());
  for (const TUzel* u : sit_.Mista)
    if (u->Druh == 3) Skvrna(PlochaZastavba, u->Delka, u->Sirka, 0.35, 0.35, u->Jmeno);
  for (qint32 k = std::max<qint32>(1, mist / 300); k > 0; --k)
    NahodnaSkvrna(PlochaVoda, 0.3, 0.5, QStringView(Nektery(n_, Rybniky)).toString());
  Sjezdovka();
  Napric(LinieReka, u"Kamenice"_s,
         [](double x) { return 0.45 + 0.12 * std::sin(x * 40) + 0.05 * std::sin(x * 97 + 1); });
  Napric(LinieZeleznice, u"Trať 036"_s,
         [](double x) { return 0.22 + 0.04 * std::sin(x * 15 + 2); });
  for (qint32 k = std::max<qint32>(2, mist / 150); k > 0; --k) Potok();
  return objekty_;
}

}  // namespace

QList<TEntita*> GenerujObjekty(const TZadaniSite& zadani, const TSit& sit, const TTeren& teren,
                               TNahoda& nahoda) {
  return TObjekty(zadani, sit, teren, nahoda).Generuj();
}
