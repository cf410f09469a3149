#include "model/oblast/ObsahSouboru.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>

#include "model/TypyZaznamu.h"
#include "model/oblast/Oblast.h"
#include "tests/model/OblastPomucky.h"
#include "tests/model/Zaznamy.h"

namespace {

// Everything a reading of the file gives, the records as the area file writes them.
struct TVysledek {
  bool Precteno = false;
  bool Neprecteno = false;
  QString Zprava;
  qsizetype ZacatekTrasy = -1;
  QList<int> Prubeh;
  QByteArray Zaznamy;
  qsizetype Mist = 0, Cest = 0, Medii = 0, Objektu = 0;

  bool operator==(const TVysledek&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TVysledek& v) {
  return os << "precteno " << v.Precteno << ", zprava \"" << v.Zprava.toStdString() << "\", trasa "
            << v.ZacatekTrasy << ", " << v.Prubeh.size() << " positions, " << v.Mist << "/"
            << v.Cest << "/" << v.Medii << "/" << v.Objektu << " records";
}

// One pass on the calling thread over the file held whole.
const TRozdeleniCteni Vcelku{qsizetype(1) << 30, 1};

// Pieces down to a byte (each then grown to the record it must hold whole), on several threads.
const std::vector<TRozdeleniCteni> Rozdeleni = {
    {1, 4}, {7, 2}, {100, 3}, {4096, 8}, {qsizetype(1) << 17, 0}};
// Those that keep a file of hundreds of kilobytes in a few hundred pieces at most.
const std::vector<TRozdeleniCteni> VetsiKusy = {{1000, 3}, {4096, 8}};

TVysledek Precti(const QString& cesta, const TRozdeleniCteni& rozdeleni) {
  QFile f(cesta);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  TZaznamPrubehu prubeh(10);
  TObsahSouboru obsah(f, true, true, &prubeh, 40, rozdeleni);
  TVysledek v;
  v.Precteno = obsah.Cti();
  v.Neprecteno = obsah.Neprecteno();
  v.Zprava = obsah.Zprava(QStringLiteral("110.obl"));
  v.ZacatekTrasy = obsah.ZacatekTrasy;
  v.Prubeh = prubeh.Hodnoty;
  const TZaznamyOblasti& z = obsah.Zaznamy();
  for (const auto& [tag, hodnota] : z.PoleHlavicky) ZapisPolozku(tag, hodnota, 2, v.Zaznamy);
  for (const auto& u : z.Uzly) u->Uloz(v.Zaznamy, KonecZaznamu);
  for (const auto& h : z.Hrany) h->Uloz(v.Zaznamy, KonecZaznamu);
  for (const auto& d : z.Data) d->Zapis(v.Zaznamy, KonecZaznamu);
  for (const auto& e : z.Entity) e->Zapis(v.Zaznamy, KonecZaznamu);
  v.Mist = qsizetype(z.Uzly.size());
  v.Cest = qsizetype(z.Hrany.size());
  v.Medii = qsizetype(z.Data.size());
  v.Objektu = qsizetype(z.Entity.size());
  return v;
}

// An area file of a few hundred kilobytes: the records of every kind, paths with long shapes.
QByteArray VelkySoubor() {
  TSlozkaTestu slozka;
  TOblast o;
  NaplnOblast(o);
  for (qint32 i = 0; i < 600; ++i) {
    TUzel* u = PridejMisto(o, 100 + i, QStringLiteral("Místo %1").arg(i).toUtf8().constData(),
                           15 + i * 0.001, 50 + i * 0.0007);
    u->IdMedii = {2};
  }
  for (qint32 i = 0; i < 900; ++i) {
    THrana* h = PridejCestu(o, 1000 + i, 100 + i % 600, 100 + (i * 7 + 1) % 600, 0.5 + i);
    for (qint32 k = 0; k < 20; ++k) h->Tvar->Pridej(new TBod{15 + k * 0.01, 50 + i * 1e-4, false});
    h->Profil->Pridej(new TBod{0.25, 400.0 + i, false});
    h->SeznamZnaceni(RodinaCyklo)->append({i % 7, 2});
  }
  for (qint32 i = 0; i < 50; ++i) PridejEntitu(o, 100 + i, EntitaLinie, i % 5, "Potok");
  o.Rozpoj();
  o.Propoj(nullptr, 0);
  EXPECT_TRUE(o.Uloz());
  return CtiSoubor(SouborOblasti(".obl"));
}

// A bar that paints as Qt's raster engine paints a long line: with a task on Qt's global pool,
// waited for on the painting thread.
class TPrubehKreslenyVBazenuQt : public TZaznamPrubehu {
 public:
  void Nastav(int pozice) override {
    TZaznamPrubehu::Nastav(pozice);
    QSemaphore hotovo;
    QThreadPool::globalInstance()->start([&hotovo] { hotovo.release(); });
    hotovo.acquire();
  }
};

class TObsahSouboruTest : public ::testing::Test {
 protected:
  // The file written with these bytes; its path.
  QString Soubor(const QByteArray& bajty) {
    const QString cesta = slozka_.filePath(QStringLiteral("110.obl"));
    ZapisSoubor(cesta, bajty);
    return cesta;
  }

  // Every division of the reading gives what one pass gives.
  void OverRozdeleni(const QByteArray& bajty, const std::string& nazev,
                     const std::vector<TRozdeleniCteni>& rozdeleni = Rozdeleni) {
    const QString cesta = Soubor(bajty);
    const TVysledek vcelku = Precti(cesta, Vcelku);
    for (const TRozdeleniCteni& r : rozdeleni)
      ASSERT_EQ(Precti(cesta, r), vcelku) << nazev << ", pieces of " << r.Kus << " on " << r.Vlaken;
  }

  QTemporaryDir slozka_;
};

TEST_F(TObsahSouboruTest, LargeFileReadsInPartsAsInOnePass) {
  const QByteArray soubor = VelkySoubor();
  ASSERT_GT(soubor.size(), 300000);
  const TVysledek vcelku = Precti(Soubor(soubor), Vcelku);
  EXPECT_TRUE(vcelku.Precteno);
  EXPECT_TRUE(vcelku.Zprava.isEmpty()) << vcelku.Zprava.toStdString();
  EXPECT_EQ(vcelku.Cest, 902);
  EXPECT_EQ(vcelku.Prubeh.last(), 10 + 40);
  EXPECT_GT(vcelku.Prubeh.size(), 30);
  OverRozdeleni(soubor, "whole");
}

TEST_F(TObsahSouboruTest, ReadingOnEveryThreadEndsWhileTheBarWaitsForQtsGlobalPool) {
  QFile f(Soubor(VelkySoubor()));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  TPrubehKreslenyVBazenuQt prubeh;
  TObsahSouboru obsah(f, true, true, &prubeh, 40, {1000, 0});
  EXPECT_TRUE(obsah.Cti());
  EXPECT_EQ(obsah.Zaznamy().Hrany.size(), 902u);
  EXPECT_EQ(prubeh.Hodnoty.last(), 40);
}

TEST_F(TObsahSouboruTest, FileCutAnywhereLosesTheSameRecordInParts) {
  const QByteArray soubor = VelkySoubor();
  // Cuts spread over the file, and every byte of its last records.
  QList<qsizetype> delky;
  for (qsizetype d = 1; d < soubor.size(); d += soubor.size() / 37) delky.append(d);
  for (qsizetype d = soubor.size() - 100; d <= soubor.size(); ++d) delky.append(d);
  for (const qsizetype d : delky) {
    OverRozdeleni(soubor.left(d), "cut at " + std::to_string(d), VetsiKusy);
    if (HasFatalFailure()) return;
  }
}

TEST_F(TObsahSouboruTest, FirstBrokenValueInFileOrderIsTheOneNamed) {
  const QByteArray soubor = VelkySoubor();
  struct Case {
    const char* nazev;
    qsizetype pozice;  // of the first broken value, from the end; 0 for none
    qsizetype druha;   // of a second one after it; 0 for none
  };
  const Case cases[] = {
      {"in the last record", 30, 0},
      {"near the end, another after it", 5000, 100},
      {"in the middle, another late", soubor.size() / 2, 2000},
      {"early, another late", soubor.size() - 900, 3000},
  };
  for (const auto& c : cases) {
    QByteArray spatny = soubor;
    for (const qsizetype odKonce : {c.pozice, c.druha}) {
      if (odKonce == 0) continue;
      // The first digit of a value at or after the position becomes a letter.
      qsizetype i = soubor.size() - odKonce;
      while (!(spatny[i] >= '0' && spatny[i] <= '9' && quint8(spatny[i - 1]) <= DalsiHodnota)) ++i;
      spatny[i] = 'x';
    }
    const TVysledek vcelku = Precti(Soubor(spatny), Vcelku);
    EXPECT_FALSE(vcelku.Precteno) << c.nazev;
    EXPECT_NE(vcelku.Zprava.indexOf(u'x'), -1) << c.nazev;
    OverRozdeleni(spatny, c.nazev, VetsiKusy);
  }
}

TEST_F(TObsahSouboruTest, SmallBytesWhereTagsAndValuesMayHoldThemReadAlikeInParts) {
  // Tags 0 to 3, empty values, lists of one tag, an unknown record type, a route after them.
  const QByteArray zaznamy = QByteArray(1, char(TypHlavicka)) + Pole(0, "110") + Pole(3, "") +
                             OpakovanePole(2, {"a", "b"}) + Pole(1, "0", KonecTypu) + char(9) +
                             Pole(1, "", KonecZaznamu) + Pole(0, "") + Pole(2, "") +
                             Pole(3, "", KonecZaznamu) + Pole(0, "x", KonecTypu) + char(TypEntita) +
                             Pole(0, "1") + Pole(1, "") + Pole(2, "1", KonecZaznamu) +
                             OpakovanePole(4, {"1", "2", "3", "4"}) + Pole(0, "2", KonecTypu) +
                             char(TypEntita) + Pole(1, "", KonecTypu);
  const QByteArray trasa = QByteArray(1, char(TypTrasa)) + Pole(0, "1", KonecTypu);
  for (const QByteArray& soubor : {zaznamy, zaznamy + trasa}) {
    for (qsizetype d = 0; d <= soubor.size(); ++d) {
      OverRozdeleni(soubor.left(d), "cut at " + std::to_string(d));
      if (HasFatalFailure()) return;
    }
  }
  const TVysledek cely = Precti(Soubor(zaznamy + trasa), Vcelku);
  EXPECT_TRUE(cely.Precteno);
  EXPECT_EQ(cely.ZacatekTrasy, zaznamy.size() + 1);
  EXPECT_EQ(cely.Objektu, 3);
  EXPECT_TRUE(cely.Zprava.contains(QStringLiteral("9"))) << cely.Zprava.toStdString();
}

}  // namespace
