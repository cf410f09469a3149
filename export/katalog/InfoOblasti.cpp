/*
 * Sorts the catalogue's areas into the chooser's three lists and writes them out as PHP
 * assignments. ZapisInfoOblasti joins the lists into one sequence, whose position gives each area
 * its array index, and PridejOblast adds the lines of one area. All lines are collected in memory
 * first and handed over in a single call.
 */
#include "export/katalog/InfoOblasti.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

#include "export/katalog/NastaveniKatalogu.h"
#include "export/katalog/SouborKatalogu.h"
#include "model/HlavickaOblasti.h"
#include "model/oblast/Hlavicky.h"

// The lists hold pointers to the catalogue's own headers, so the catalogue must outlive them.
TSeznamyVolby SeznamyVolby(const THlavicky& katalog) {
  TSeznamyVolby seznamy;
  for (qint32 i = 0; i < katalog.Pocet(); ++i) {
    const THlavickaOblasti* h = katalog.Hlavicka(i);
    // Czech areas go to list 0, Slovak ones to 1, and every other country to 2.
    seznamy[h->Zeme == ZemeCesko ? 0 : h->Zeme == ZemeSlovensko ? 1 : 2].append(h);
  }
  // The chooser's lists sort their rows by the plain order of their texts, keeping equal ones
  // as they came.
  for (auto& seznam : seznamy)
    std::stable_sort(
        seznam.begin(), seznam.end(),
        [](const THlavickaOblasti* a, const THlavickaOblasti* b) { return a->Jmeno < b->Jmeno; });
  return seznamy;
}

// A single pass over the source text, so the backslashes it adds are not escaped again. The dollar
// sign needs one because PHP would otherwise put a variable in its place: a$b becomes "a\$b". Line
// breaks pass through unchanged.
QString RetezecPhp(const QString& text) {
  QString vysledek;
  vysledek.reserve(text.size() + 2);
  vysledek += u'"';
  for (const QChar z : text) {
    if (z == u'\\' || z == u'"' || z == u'$') vysledek += u'\\';
    vysledek += z;
  }
  vysledek += u'"';
  return vysledek;
}

namespace {

QString Datum(const QString& slozkaOblasti, const THlavickaOblasti& h) {
  // The folder is joined as plain text, so it must already end with a separator.
  const QFileInfo soubor(slozkaOblasti + ZakladOblasti(h) + QStringLiteral(".obl"));
  return soubor.exists() ? soubor.lastModified().date().toString(QStringLiteral("d.M.yyyy"))
                         : QString();
}

QString Sousede(const THlavickaOblasti& h) {
  QStringList id;
  for (const auto& spoj : h.Spoje) id << QString::number(spoj->Soused);
  return id.join(QStringLiteral(", "));
}

void PridejOblast(QStringList& radky, int k, const THlavickaOblasti& h,
                  const QString& slozkaOblasti) {
  // All three values go into one arg call on purpose: chained calls would also replace a "%1" that
  // happens to stand in an area's name.
  const auto prirad = [&](const char* promenna, const QString& hodnota) {
    radky << QStringLiteral("$%1[%2] = %3;")
                 .arg(QLatin1String(promenna), QString::number(k), hodnota);
  };
  const auto text = [&](const char* promenna, const QString& t) {
    prirad(promenna, RetezecPhp(t));
  };
  const auto cislo = [&](const char* promenna, qint32 n) { prirad(promenna, QString::number(n)); };
  text("pole_oblasti", h.Jmeno);
  text("retezec_oblasti", h.Text14);
  cislo("id_oblasti", h.Id);
  cislo("id_statu_oblasti", h.Zeme);
  text("email_oblasti", h.Text4);
  text("spravce_oblasti", h.Text3);
  text("datum_oblasti", Datum(slozkaOblasti, h));
  cislo("mist_oblasti", h.PocetMist);
  cislo("cest_oblasti", h.PocetCest);
  cislo("objektu_oblasti", h.PocetEntit);
  cislo("fotek_oblasti", h.PocetFotek());
  cislo("textu_oblasti", h.PocetTextu);
  // Neighbours go through text, not cislo, because a list such as 12, 15 has to reach PHP as one
  // string.
  text("sousede_oblasti", Sousede(h));
  radky << QString();
}

}  // namespace

bool ZapisInfoOblasti(const TSeznamyVolby& seznamy, const QString& slozkaOblasti,
                      const QString& soubor, QString& chyba) {
  QList<const THlavickaOblasti*> oblasti = seznamy[0] + seznamy[1];
  // The first of the other countries' areas stays out of the catalogue.
  oblasti += seznamy[2].mid(1);
  // The count is taken after the lists are joined, so it matches the indexes below, which run from
  // 1. Lists of 3, 2 and 4 areas give 3 + 2 + 3 = 8.
  QStringList radky{QStringLiteral("$pocet_oblasti = %1;").arg(oblasti.size()), QString()};
  for (qsizetype i = 0; i < oblasti.size(); ++i)
    PridejOblast(radky, int(i + 1), *oblasti[i], slozkaOblasti);
  return ZapisRadky(soubor, radky, chyba);
}
