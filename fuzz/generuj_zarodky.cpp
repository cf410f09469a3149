// Writes the seeds cut from the small area into the seed folders of the fuzz targets under the
// folder given (fuzz/corpus), the same bytes on every run. The other seeds are written by hand.

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "fuzz/MalaOblast.h"
#include "fuzz/Vstup.h"
#include "model/Slozky.h"
#include "model/TypyZaznamu.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"

namespace {

QString Korpus;

void Zapis(const QString& cil, const QString& nazev, const QByteArray& bajty) {
  const QString slozka = Korpus + QLatin1Char('/') + cil;
  if (!QDir().mkpath(slozka)) Selhani(QStringLiteral("cannot create ") + slozka);
  ZapisVstup(slozka + QLatin1Char('/') + nazev, reinterpret_cast<const uint8_t*>(bajty.data()),
             size_t(bajty.size()));
}

// The route record of each stored route, and its single-route file.
void ZapisTrasy(TOblast& oblast) {
  const QByteArray ulozene = ObsahSouboru(SlozkaTras() + QStringLiteral("110.lzk"));
  for (const QString cil : {"fuzz_ulozene_trasy", "fuzz_hlavicky_tras", "fuzz_holy_soubor_trasy"})
    Zapis(cil, QStringLiteral("ulozene.lzk"), ulozene);
  int k = 0;
  for (TTrasa* t = oblast.Trasy->Prvni(); t; t = oblast.Trasy->Dalsi()) {
    ++k;
    QByteArray zaznam;
    t->UlozDoSouboru(zaznam);
    Zapis(QStringLiteral("fuzz_holy_soubor_trasy"), QStringLiteral("trasa%1.110").arg(k), zaznam);
    const QString soubor = SlozkaProgramu() + QStringLiteral("trasa.t");
    QString chyba;
    if (!TOblast::UlozTrasu(soubor, *t, QStringLiteral("110"), &chyba)) Selhani(chyba);
    const QByteArray trasa = ObsahSouboru(soubor);
    Zapis(QStringLiteral("fuzz_soubor_trasy"), QStringLiteral("trasa%1.t").arg(k), trasa);
    if (k == 1) Zapis(QStringLiteral("fuzz_oblast"), QStringLiteral("trasa1.t"), trasa);
  }
}

void ZapisSchranku(TOblast& oblast) {
  const QString cil = QStringLiteral("fuzz_schranka");
  Zapis(cil, QStringLiteral("uzel.txt"), oblast.Uzly.Prvni()->NaRadek().toUtf8());
  Zapis(cil, QStringLiteral("hrana.txt"), oblast.Hrany.Prvni()->NaRadek().toUtf8());
  Zapis(cil, QStringLiteral("entita.txt"), oblast.Entity.Prvni()->DoSchranky().toUtf8());
}

// The header record alone, and one with a description so long that it spans the chunks of 4096
// bytes and more in which the catalogue reads a header.
void ZapisHlavicky(TOblast& oblast) {
  const QString cil = QStringLiteral("fuzz_hlavicka_oblasti");
  QByteArray hlavicka(1, char(TypHlavicka));
  oblast.Zapis(hlavicka);
  Zapis(cil, QStringLiteral("hlavicka.obl"), hlavicka);
  oblast.Text = QStringLiteral("Dlouhý popis oblasti. ").repeated(450);
  QByteArray dlouha(1, char(TypHlavicka));
  oblast.Zapis(dlouha);
  Zapis(cil, QStringLiteral("dlouha_hlavicka.obl"), dlouha);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplikace(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER  (writes FOLDER/fuzz_oblast/mala.obl, ...)\n", argv[0]);
    return 2;
  }
  Korpus = QString::fromLocal8Bit(argv[1]);
  PripravSlozkuProgramu();
  NainstalujMalouOblast();
  const std::unique_ptr<TOblast> oblast = OtevriMalouOblast();

  Zapis(QStringLiteral("fuzz_oblast"), QStringLiteral("mala.obl"),
        ObsahSouboru(SlozkaOblasti() + QStringLiteral("110.obl")));
  ZapisTrasy(*oblast);
  ZapisSchranku(*oblast);
  ZapisHlavicky(*oblast);
  return 0;
}
