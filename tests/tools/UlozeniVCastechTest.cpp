// The area file written in parts at once, on every core, is the file written in one part.

#include <gtest/gtest.h>

#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "tools/VzorovaOblast.h"

namespace {

QByteArray Spoj(const QList<QByteArray>& kusy) {
  QByteArray bajty;
  for (const QByteArray& kus : kusy) bajty += kus;
  return bajty;
}

// Geocaches and empty entries, which the file leaves out, at the lists' ends, so that whole
// parts, the last ones too, hold no record.
void PridejVynechane(TOblast& o) {
  for (int i = 0; i < 40; ++i) {
    auto* kes = new TUzel;
    kes->Id = 900000 + i;
    kes->Jmeno = QStringLiteral("Keš %1").arg(i);
    kes->Druh = DruhKes;
    // Outside the places' box, which leaves them out.
    kes->Delka = 80;
    kes->Sirka = -10;
    o.Uzly.Pridej(kes);
    if (i % 10 == 0) o.Uzly.Pridej(nullptr);
  }
  o.Hrany.Pridej(nullptr);
  o.Entity.Pridej(nullptr);
}

}  // namespace

TEST(UlozeniVCastech, AnyNumberOfPartsWritesTheSameBytesAndHeader) {
  TVzorovaOblast velka = GenerujVelkouOblast();
  auto [zapad, vychod] = GenerujVzoroveOblasti();
  struct Case {
    const char* nazev;
    TOblast* oblast;
    QList<int> casti;
  };
  const Case cases[] = {
      {"the generated area of 100,000 places", velka.Oblast.get(), {2, 7, 16, 0}},
      // More parts than records: most hold one record or none.
      {"the sample area 110", zapad.Oblast.get(), {3, 1000, 0}},
  };
  for (const auto& c : cases) {
    TOblast& o = *c.oblast;
    const QByteArray predtim = Spoj(o.ObsahSouboru(1));
    PridejVynechane(o);
    const QByteArray jednou = Spoj(o.ObsahSouboru(1));
    // Records and counts unchanged, and the box too, though the lists hold more.
    ASSERT_EQ(jednou, predtim) << c.nazev;
    for (const int casti : c.casti)
      ASSERT_EQ(Spoj(o.ObsahSouboru(casti)), jednou) << c.nazev << " in " << casti << " parts";
  }
}
