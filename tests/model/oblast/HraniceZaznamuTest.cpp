#include "model/oblast/HraniceZaznamu.h"

#include <gtest/gtest.h>

#include <QFile>
#include <random>

namespace {

// The scheme read the plain way, a field at a time: a type byte where one stands, a tag, value
// bytes up to a control byte 0, 1 or 2 (byte 3 goes on with the value). Every record end met
// goes to konce as well.
TRezZaznamu Vzor(QByteArrayView bajty, qsizetype od, const TMeziZaznamy& zacatek,
                 std::vector<TMeziZaznamy>* konce = nullptr) {
  TRezZaznamu rez;
  rez.Konec = zacatek;
  const qsizetype n = bajty.size();
  qsizetype p = zacatek.Pozice - od;
  quint8 typ = zacatek.Typ;
  bool naTypu = zacatek.NaTypu;
  for (;;) {
    if (naTypu) {
      if (p >= n) return rez;
      typ = quint8(bajty[p++]);
      if (typ == 5) {
        rez.Trasa = od + p;
        return rez;
      }
      if (typ > 5 && rez.NeznamyTyp < 0) {
        rez.NeznamyTyp = typ;
        rez.PoziceNeznamehoTypu = od + p - 1;
      }
    }
    if (p++ >= n) return rez;
    while (p < n && quint8(bajty[p]) > 2) ++p;
    if (p >= n) return rez;
    const quint8 ridici = quint8(bajty[p++]);
    naTypu = ridici == 0;
    if (ridici >= 2) continue;
    rez.Konec = {od + p, naTypu, typ};
    if (konce) konce->push_back(rez.Konec);
  }
}

void Porovnej(QByteArrayView bajty, qsizetype od, const TMeziZaznamy& zacatek) {
  const TRezZaznamu ma = Vzor(bajty, od, zacatek);
  const TRezZaznamu je = RezZaznamu(bajty, od, zacatek);
  const auto popis = [&] {
    return testing::Message() << bajty.size() << " bytes from " << od << ", start "
                              << zacatek.Pozice << (zacatek.NaTypu ? " at a type" : " in type ")
                              << int(zacatek.Typ);
  };
  ASSERT_EQ(je.Konec.Pozice, ma.Konec.Pozice) << popis();
  ASSERT_EQ(je.Konec.NaTypu, ma.Konec.NaTypu) << popis();
  ASSERT_EQ(je.Konec.Typ, ma.Konec.Typ) << popis();
  ASSERT_EQ(je.Trasa, ma.Trasa) << popis();
  ASSERT_EQ(je.NeznamyTyp, ma.NeznamyTyp) << popis();
  if (ma.NeznamyTyp >= 0) {
    ASSERT_EQ(je.PoziceNeznamehoTypu, ma.PoziceNeznamehoTypu) << popis();
  }
}

// Rows of small bytes of every length, long and empty values, record ends of both kinds, route
// and unknown record types, lying across the runs of 64 bytes the walk takes at once.
QByteArray NahodneBajty(std::mt19937& nahoda, qsizetype delka) {
  std::discrete_distribution<int> druh({1, 15, 25, 8, 4, 1, 1, 1, 44});
  QByteArray bajty;
  for (qsizetype i = 0; i < delka; ++i) {
    const int d = druh(nahoda);
    bajty.append(char(d < 8 ? d : 8 + int(nahoda() % 248)));
  }
  return bajty;
}

TEST(HraniceZaznamuTest, CutsAsTheSchemeReadsFieldByField) {
  std::mt19937 nahoda(12345);
  for (int pokus = 0; pokus < 3000; ++pokus) {
    const QByteArray bajty = NahodneBajty(nahoda, qsizetype(nahoda() % 600));
    const qsizetype od = qsizetype(nahoda() % 1000);
    for (int zacatek = 0; zacatek < 4; ++zacatek) {
      const qsizetype pozice = bajty.isEmpty() ? 0 : qsizetype(nahoda() % bajty.size());
      const TMeziZaznamy z{od + (zacatek == 0 ? 0 : pozice), zacatek % 2 == 0,
                           quint8(nahoda() % 7)};
      Porovnej(bajty, od, z);
    }
  }
}

TEST(HraniceZaznamuTest, CutsAnAreaFileAnywhere) {
  QFile f(QStringLiteral(VZOROVE_OBLASTI "/110.obl"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray soubor = f.readAll();
  ASSERT_GT(soubor.size(), 10000);
  // Every record end of the whole file, each a place a cut may start from.
  std::vector<TMeziZaznamy> mezi{{0, true, 0}};
  Vzor(soubor, 0, mezi.front(), &mezi);
  ASSERT_GT(mezi.size(), size_t(100));
  std::mt19937 nahoda(7);
  for (size_t k = 0; k < mezi.size(); k += 1 + nahoda() % 5) {
    const qsizetype zacatek = mezi[k].Pozice;
    const qsizetype konec = std::min<qsizetype>(soubor.size(), zacatek + nahoda() % 20000);
    Porovnej(QByteArrayView(soubor).first(konec), 0, mezi[k]);
    // The same bytes standing elsewhere in a piece of the file.
    Porovnej(QByteArrayView(soubor).sliced(zacatek, konec - zacatek), zacatek, mezi[k]);
  }
}

}  // namespace
