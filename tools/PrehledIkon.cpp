// Writes the program's pictograms as a sheet, each enlarged four times beside its true size on
// three grounds with its index and name, and the legend window showing them, for a look.

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

#include "app/ikony/IkonyItinerare.h"
#include "mapview/TypyObjektu.h"
#include "mapview/okna/Vysvetlivky.h"
#include "nazvy/NazvyKonstant.h"
#include "route/Itinerar.h"

namespace {

// Icons are drawn on a 16 pixel base, so the enlarged copy measures 64 pixels. It ends 70 pixels
// into the cell, which leaves room for the small copies from 80 and the caption from 74 down; a
// larger factor needs all of these moved.
constexpr int Zvetseni = 4;
constexpr int SirkaBunky = 150;
constexpr int VyskaBunky = 100;
constexpr int Sloupcu = 10;

// The ranges are tried in order and the first match wins. Each marking or path range counts from
// its own base constant, so the first index above the base asks the table for name 1. What no
// range claims is looked up among the area patterns, and an index matching none of them gets an
// empty name.
QString NazevIkony(const TNazvyKonstant& n, int i) {
  using T = TTabulkaNazvu;
  if (i < TNazvyKonstant::Pocet(T::NazevTypuMista)) return n.Nazev(T::NazevTypuMista, i);
  if (i > ObrazekZnaceniPesi && i < ObrazekZnaceniLyze)
    return n.Nazev(T::NazevZnaceniPesi, i - ObrazekZnaceniPesi);
  if (i > ObrazekZnaceniLyze && i <= ObrazekTypuCesty)
    return n.Nazev(T::NazevZnaceniLyze, i - ObrazekZnaceniLyze);
  if (i > ObrazekTypuCesty && i < ObrazekFoto)
    return n.Nazev(T::NazevTypuCesty, i - ObrazekTypuCesty);
  if (i == ObrazekFoto) return QStringLiteral("Foto");
  if (i == ObrazekText) return QStringLiteral("Text");
  for (int typ = 0; typ < TNazvyKonstant::Pocet(T::NazevPlosneEntity); ++typ)
    if (IndexVzoru(typ) == i) return n.Nazev(T::NazevPlosneEntity, typ);
  return {};
}

// Rows 1 to 10 are path classes under their own numbers, and the other rows come from the
// statistics table. Row 0 takes its name 0 and the rows after the classes continue at 2, as row 11
// gives 11 - 9 = 2.
QString NazevRadku(const TNazvyKonstant& n, int radek) {
  using T = TTabulkaNazvu;
  if (radek >= 1 && radek <= 10) return n.Nazev(T::NazevTypuCesty, radek);
  return n.Nazev(T::NazevStatistiky, radek == 0 ? 0 : radek - 9);
}

struct TPolozka {
  QString Popis;
  QPixmap Ikona;
};

void KresliBunku(QPainter& malir, QPoint roh, const TPolozka& p) {
  const QRect velka(roh + QPoint(6, 6), QSize(16, 16) * Zvetseni);
  malir.fillRect(velka, Qt::white);
  malir.drawPixmap(velka, p.Ikona);
  const QColor podklady[] = {Qt::white, QColor(0xF0, 0xF0, 0xF0), QColor(0x6B, 0x9F, 0xFF),
                             QColor(0xC3, 0xF5, 0xD6)};
  for (int k = 0; k < 4; ++k) {
    const QRect mala(roh + QPoint(80, 6 + k * 17), QSize(16, 16));
    // The ground reaches one pixel past the icon at both sides and one below. With a pitch of 17
    // pixels the grounds therefore touch and form one unbroken strip.
    malir.fillRect(mala.adjusted(-1, 0, 1, 1), podklady[k]);
    malir.drawPixmap(mala.topLeft(), p.Ikona);
  }
  malir.setPen(Qt::black);
  malir.drawText(QRect(roh + QPoint(2, 74), QSize(SirkaBunky - 4, 24)),
                 Qt::AlignLeft | Qt::TextWordWrap, p.Popis);
}

bool UlozArch(const QString& soubor) {
  const TNazvyKonstant nazvy = TNazvyKonstant::Vestavene();
  QList<TPolozka> polozky;
  const TIkonyMist itinerar = IkonyItinerare();
  // Null icons are left out, but the caption keeps the index in the list, so gaps in the numbers
  // show which ones are missing.
  for (int i = 0; i < itinerar.Ikony.size(); ++i)
    if (!itinerar.Ikony[i].isNull())
      polozky.append({QString::number(i) + " " + NazevIkony(nazvy, i), itinerar.Ikony[i]});
  const TIkonyMist statistika = IkonyStatistiky();
  for (int i = 0; i < statistika.Ikony.size(); ++i)
    polozky.append({"S" + QString::number(i) + " " + NazevRadku(nazvy, i), statistika.Ikony[i]});
  // Rounded up so that a partly filled last row still gets its height: 41 items give (41 + 9) / 10
  // = 5 rows.
  const int radku = (int(polozky.size()) + Sloupcu - 1) / Sloupcu;
  QImage arch(Sloupcu * SirkaBunky, radku * VyskaBunky, QImage::Format_RGB32);
  arch.fill(QColor(0xDD, 0xDD, 0xDD));
  QPainter malir(&arch);
  QFont pismo = malir.font();
  pismo.setPixelSize(11);
  malir.setFont(pismo);
  for (int k = 0; k < polozky.size(); ++k)
    KresliBunku(malir, QPoint(k % Sloupcu * SirkaBunky, k / Sloupcu * VyskaBunky), polozky[k]);
  malir.end();
  return arch.save(soubor);
}

bool UlozLegendu(const QString& soubor) {
  const TIkonyMist ikony = IkonyItinerare();
  TFVysvetlivky okno;
  bool ulozeno = true;
  // Queued before the window opens, because the lambda can only run once Zobraz processes events.
  // It captures locals by reference, so it has to finish before this function returns; the click
  // on BStorno at its end is what dismisses the window.
  QTimer::singleShot(0, [&] {
    auto* zalozky = okno.findChild<QTabWidget*>("PageControl1");
    const char* pripony[] = {"", "_cesty", "_objekty"};
    for (int i = 0; i < zalozky->count() && i < 3; ++i) {
      zalozky->setCurrentIndex(i);
      QString jmeno = soubor;
      // The suffix goes in front of the last dot, so legend.png also yields legend_cesty.png and
      // legend_objekty.png.
      jmeno.insert(jmeno.lastIndexOf('.'), QString::fromLatin1(pripony[i]));
      // Saving stands before the && so that one failed picture does not keep the later ones from
      // being written.
      ulozeno = okno.grab().save(jmeno) && ulozeno;
    }
    okno.findChild<QPushButton*>("BStorno")->click();
  });
  okno.Zobraz(&ikony, TNazvyKonstant::Vestavene());
  return ulozeno;
}

}  // namespace

int main(int argc, char** argv) {
  // Pixmaps and widgets need the application object first. It also removes the options Qt knows
  // from argc and argv, so the count below sees only the two file names.
  QApplication aplikace(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: prehled_ikon sheet.png legend.png\n");
    return 2;
  }
  const bool arch = UlozArch(QString::fromLocal8Bit(argv[1]));
  const bool legenda = UlozLegendu(QString::fromLocal8Bit(argv[2]));
  if (!arch || !legenda) std::fprintf(stderr, "prehled_ikon: a picture could not be written\n");
  return arch && legenda ? 0 : 1;
}
