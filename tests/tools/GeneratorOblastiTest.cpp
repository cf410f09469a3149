/*
 * Runs the generators of the sample areas and checks the saved bytes, the path network, the names
 * and markings, and the stored routes. The byte test saves the areas twice, each time into a
 * temporary folder, and compares the results with each other and with the committed files; the
 * other tests look at the generated objects in memory. Whether places are connected is measured by
 * one walk, over all paths or those a predicate accepts. Saving goes through the program folder, a
 * setting of the whole process, which is set first and put back to empty afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "model/Hrana.h"
#include "model/Slozky.h"
#include "model/Uzel.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "tools/JmenaMist.h"
#include "tools/Nahoda.h"
#include "tools/SitOblasti.h"
#include "tools/Teren.h"
#include "tools/VzorovaOblast.h"

namespace {

const char* const Soubory[] = {"110.obl", "110.dat", "110.lzk", "111.obl", "111.dat", "111.lzk"};

// A file that cannot be opened gives the same empty array as an empty one, so a caller has to
// check for emptiness before comparing two results.
QByteArray CtiSoubor(const QString& cesta) {
  QFile f(cesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The sample areas as the generator writes them, in a folder of their own.
class TVygenerovane {
 public:
  TVygenerovane() {
    NastavSlozkuProgramu(slozka_.path());
    QDir().mkpath(SlozkaOblasti());
    auto [zapad, vychod] = GenerujVzoroveOblasti();
    for (TVzorovaOblast* v : {&zapad, &vychod}) {
      EXPECT_EQ(v->Chyba, QString());
      EXPECT_TRUE(v->Oblast->Uloz());
      EXPECT_TRUE(v->Oblast->UlozTrasy(nullptr, 100));
    }
    // Read while the program folder still points at the temporary one, since SlozkaOblasti()
    // follows it; afterwards the contents live on in memory.
    for (const char* s : Soubory) obsah_.append(CtiSoubor(SlozkaOblasti() + s));
    NastavSlozkuProgramu(QString());
  }
  const QList<QByteArray>& Obsah() const { return obsah_; }

 private:
  QTemporaryDir slozka_;
  QList<QByteArray> obsah_;
};

// How many places a walk over the linked paths that pass reaches from the first one.
qsizetype Dosazitelnych(
    const TSit& sit,
    const std::function<bool(const THrana&)>& projde = [](const THrana&) { return true; }) {
  QSet<const TUzel*> videne{sit.Mista.first()};
  QList<const TUzel*> fronta{sit.Mista.first()};
  while (!fronta.isEmpty()) {
    const TUzel* u = fronta.takeFirst();
    for (qint32 i = 1; i <= u->PocetHran(); ++i) {
      const THrana* h = u->Hrana(i);
      if (!projde(*h)) continue;
      const TUzel* dal = h->Uzel(h->Uzel(1) == u ? 2 : 1);
      // A place is marked when it is queued, not when it is taken out, so a place with several
      // paths to it is queued once and cycles end.
      if (!videne.contains(dal)) {
        videne.insert(dal);
        fronta.append(dal);
      }
    }
  }
  return videne.size();
}

// Deletes the paths and places at the end of the scope, also when a failed ASSERT returns early.
// It holds a reference, so it must be declared after the network it clears.
struct TSmazSit {
  TSit& Sit;
  ~TSmazSit() {
    qDeleteAll(Sit.Cesty);
    qDeleteAll(Sit.Mista);
  }
};

}  // namespace

TEST(GeneratorOblasti, SampleAreasComeOutTheSameOnEveryRunAndAsCommitted) {
  const TVygenerovane prvni, druhe;
  for (qsizetype i = 0; i < prvni.Obsah().size(); ++i) {
    EXPECT_FALSE(prvni.Obsah()[i].isEmpty()) << Soubory[i];
    EXPECT_EQ(prvni.Obsah()[i], druhe.Obsah()[i]) << Soubory[i];
    // Changed generators are run again (the target obnov_vzorove_oblasti) and their files
    // committed.
    EXPECT_EQ(prvni.Obsah()[i], CtiSoubor(QStringLiteral(VZOROVE_OBLASTI "/") + Soubory[i]))
        << Soubory[i];
  }
}

TEST(GeneratorOblasti, NetworkReachesEveryPlaceWithTheAskedNumberOfPaths) {
  struct Case {
    const char* nazev;
    qint32 sloupcu, radku;
    double cestNaMisto;
    bool okraj;  // the west column taken over from a neighbour
    qsizetype mist, cest;
  };
  // 40 * 25 places at 1.5 paths each make 1500. At 0.99 the 100 places get 99 paths, just enough
  // to join them all. The 2 by 2 grid is asked for 12 but has only 4 sides and 1 diagonal, hence
  // 5.
  const Case cases[] = {
      {"40 by 25", 40, 25, 1.5, false, 1000, 1500},
      {"a spanning tree only", 10, 10, 0.99, false, 100, 99},
      {"more paths than the grid and diagonals hold", 2, 2, 3, false, 4, 5},
      {"a west column of the neighbour's", 12, 10, 1.5, true, 120, 180},
  };
  const TTeren teren(7);
  for (const auto& c : cases) {
    // Seeded anew so that no case depends on the draws of those before it.
    TNahoda nahoda(1);
    TJmenaMist jmena(nahoda);
    QList<const TUzel*> okraj;
    std::vector<std::unique_ptr<TUzel>> soused;
    // Without okraj the loop does not run and the column handed over stays empty. With it the
    // places lie on the west edge, at 50.00 to 50.09 for ten rows.
    for (qint32 j = 0; c.okraj && j < c.radku; ++j) {
      soused.push_back(std::make_unique<TUzel>());
      soused.back()->Jmeno = QStringLiteral("Okraj %1").arg(j);
      soused.back()->Sirka = 50 + j * 0.01;
      soused.back()->Delka = 15;
      okraj.append(soused.back().get());
    }
    TSit sit = GenerujSit({15, 50, 15.2, 50.1, c.sloupcu, c.radku, c.cestNaMisto}, teren, nahoda,
                          jmena, okraj);
    const TSmazSit smaz{sit};
    EXPECT_EQ(sit.Mista.size(), c.mist) << c.nazev;
    EXPECT_EQ(sit.Cesty.size(), c.cest) << c.nazev;
    EXPECT_EQ(Dosazitelnych(sit), c.mist) << c.nazev;
    for (const THrana* h : sit.Cesty) {
      const TUzel* a = h->Uzel(1);
      const TUzel* b = h->Uzel(2);
      ASSERT_TRUE(a && b && a != b) << c.nazev;
      EXPECT_EQ(h->IdUzluA, a->Id) << c.nazev;
      EXPECT_GT(h->Delka, 0) << c.nazev;
      // The profile runs from the first end to the second: it starts at the height of a and ends
      // at the path's length and the height of b.
      EXPECT_EQ(h->Profil->BodNa(0)->y, a->Vyska) << c.nazev;
      EXPECT_EQ(h->Profil->BodNa(h->Profil->Pocet() - 1)->x, h->Delka) << c.nazev;
      EXPECT_EQ(h->Profil->BodNa(h->Profil->Pocet() - 1)->y, b->Vyska) << c.nazev;
      // The neighbour holds the paths along its own column.
      if (c.okraj) {
        EXPECT_FALSE(a->Delka == 15 && b->Delka == 15) << c.nazev;
      }
    }
    for (qint32 j = 0; c.okraj && j < c.radku; ++j) {
      EXPECT_EQ(sit.Misto(0, j)->Jmeno, okraj[j]->Jmeno) << c.nazev;
      EXPECT_EQ(sit.Misto(0, j)->Sirka, okraj[j]->Sirka) << c.nazev;
    }
  }
}

TEST(GeneratorOblasti, SampleAreasHaveEveryPathClassEveryMarkingFamilyAndUniqueNames) {
  auto [zapad, vychod] = GenerujVzoroveOblasti();
  for (const TVzorovaOblast* v : {&zapad, &vychod}) {
    QSet<qint32> tridy;
    int znacenych[3] = {};
    QSet<QString> jmena;
    for (const THrana* h : v->Sit.Cesty) {
      tridy.insert(h->TypCesty);
      for (qint32 rodina = 1; rodina <= 3; ++rodina) {
        if (h->Znaceni(rodina) == 0) continue;
        ++znacenych[rodina - 1];
        // Read back, a main value outside its list would join the list.
        EXPECT_TRUE(h->SeznamZnaceni(rodina)->contains(h->Znaceni(rodina)));
      }
    }
    // The set drops repeats, so its size equals the number of places only if no name occurs twice.
    for (const TUzel* u : v->Sit.Mista) jmena.insert(u->Jmeno);
    EXPECT_EQ(tridy.size(), 11) << v->Oblast->Id;
    for (int pocet : znacenych) EXPECT_GT(pocet, 10) << v->Oblast->Id;
    // Places of one name would read back in either order.
    EXPECT_EQ(jmena.size(), v->Sit.Mista.size()) << v->Oblast->Id;
  }
}

TEST(GeneratorOblasti, StoredRoutesFollowRealPaths) {
  auto [zapad, vychod] = GenerujVzoroveOblasti();
  for (const TVzorovaOblast* v : {&zapad, &vychod}) {
    TUkazateleNaTrasy& trasy = *v->Oblast->Trasy;
    ASSERT_GE(trasy.Pocet(), 2);
    for (TTrasa* t = trasy.Prvni(); t; t = trasy.Dalsi()) {
      EXPECT_TRUE(t->Kompletni);
      const QList<TUzel*> uzly = t->VsechnyUzly();
      const QList<THrana*> hrany = t->VsechnyHrany();
      // A route of 3 paths passes 4 places; this also keeps uzly[i + 1] below in range.
      ASSERT_EQ(uzly.size(), hrany.size() + 1);
      for (qsizetype i = 0; i < hrany.size(); ++i) {
        // Compared as sets because a route may walk a path from either end.
        const QSet<const TUzel*> konce{hrany[i]->Uzel(1), hrany[i]->Uzel(2)};
        EXPECT_EQ(konce, (QSet<const TUzel*>{uzly[i], uzly[i + 1]})) << t->Jmeno.toStdString();
      }
    }
  }
}
TEST(GeneratorOblasti, SkiTrailsAloneReachEveryPlaceOfTheSampleAreas) {
  auto [zapad, vychod] = GenerujVzoroveOblasti();
  for (const TVzorovaOblast* v : {&zapad, &vychod}) {
    const auto lyzarska = [](const THrana& h) { return !h.SeznamZnaceni(RodinaLyze)->isEmpty(); };
    EXPECT_EQ(Dosazitelnych(v->Sit, lyzarska), v->Sit.Mista.size()) << v->Oblast->Id;
    // Not every path: the network keeps paths without a ski trail.
    qsizetype znacenych = 0;
    for (const THrana* h : v->Sit.Cesty) znacenych += lyzarska(*h);
    EXPECT_LT(znacenych, v->Sit.Cesty.size()) << v->Oblast->Id;
  }
}
