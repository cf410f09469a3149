// The statistics chart drawn: the image sized to its slots, the value axes with their grid and
// the bars with their gradients and labels.

#include <QComboBox>
#include <QPainter>
#include <QRadioButton>

#include <cmath>

#include "diary/okna/Statistika.h"
#include "komponenty/PlochaObrazu.h"
#include "model/Cisla.h"
#include "model/Datum.h"
#include "model/kresba/BarvaQt.h"
#include "model/kresba/Prechod.h"
#include "platform/CisloText.h"

namespace {

constexpr int SirkaSlotu = 70;

// The text with its top left corner at the point, on the background colour.
void Napis(QPainter& malir, int x, int y, const QString& text, QColor barva, QColor pozadi) {
  const QFontMetrics mira(malir.font());
  const QRect obdelnik(x, y, mira.horizontalAdvance(text), mira.height());
  malir.fillRect(obdelnik, pozadi);
  malir.setPen(barva);
  malir.drawText(x, y + mira.ascent(), text);
}

// The second value a period's red bar shows.
float Druha(const THodnota& h, bool prumer) { return prumer ? h[3] : h[2]; }

struct TPrechodySloupce {
  TTabulkaBarev Nahoru;  // from the dark edge to the light stripe
  TTabulkaBarev Dolu;    // and back
};

TPrechodySloupce Prechody(TColor tmava, TColor svetla) {
  return {VytvorPrechod(10, tmava, svetla), VytvorPrechod(20, svetla, tmava)};
}

// One bar from its top row to the base row, clipped at the image's top.
void Sloupec(QPainter& malir, int x, int vrch, int zaklad, const TPrechodySloupce& p) {
  for (int y = std::max(0, vrch); y <= zaklad; ++y) {
    KresliVodorovnyPrechod(malir, x, x + 10, y, p.Nahoru);
    KresliVodorovnyPrechod(malir, x + 11, x + 29, y, p.Dolu);
  }
}

}  // namespace

void TFStatistika::PripravGraf(TObdobi& obdobi, int od, int po) {
  PocetObdobi = 0;
  MaxDelka = 0;
  MaxHodnota = 0;
  int slotu = 0;
  for (int klic = od; klic <= po; ++klic) {
    const auto i = obdobi.find(klic);
    if (i == obdobi.end()) continue;
    THodnota& h = i->second;
    if (h[0] > 0) {
      ++PocetObdobi;
      MaxDelka = std::max(MaxDelka, double(h[0]));
      if (Prumer && h[2] > 0) h[3] = h[2] / h[1];
      MaxHodnota = std::max(MaxHodnota, double(Druha(h, Prumer)));
    }
    // A period with a second value only takes a slot of its own too.
    if (h[0] > 0 || Druha(h, Prumer) > 0) ++slotu;
  }
  const int sirka = std::max(1, slotu * SirkaSlotu);
  IGraf->setFixedSize(sirka, IGraf->height());
  IGraf->Bitmapa() = QImage(sirka, IGraf->height(), QImage::Format_RGB32);
  IGraf->Bitmapa().fill(palette().color(QPalette::Button));
}

void TFStatistika::KresliOsu(int x, QColor barva, float maximum, bool mrizka) {
  if (!(maximum > 0)) return;
  QImage& osa = IOsa->Bitmapa();
  QImage& graf = IGraf->Bitmapa();
  const int vyska = graf.height();
  QPainter malirOsy(&osa);
  malirOsy.setFont(IOsa->font());
  QPainter malirGrafu(&graf);
  malirGrafu.setPen(barva);
  const QFontMetrics mira(IOsa->font());
  const int radek = mira.height();
  const double krok = KrokMeritka(maximum * radek / (vyska - 40));
  const QColor plocha = palette().color(QPalette::Button);
  double y = 0;
  double hodnota = 0;
  for (int n = 0; osa.height() - 25 > y;) {
    const QString text = CisloNaText(hodnota);
    Napis(malirOsy, x - mira.horizontalAdvance(text),
          int(std::floor(osa.height() - 20 - y - radek / 2)), text, barva, plocha);
    if (mrizka) {
      const int r = int(std::floor(vyska - 20 - y));
      malirGrafu.drawLine(0, r, graf.width(), r);
    }
    ++n;
    y = n * krok * (vyska - 40) / maximum;
    hodnota += krok;
  }
  IOsa->update();
  IGraf->update();
}

QString TFStatistika::NazevObdobi(int klic) const {
  if (RBCelkova->isChecked()) return QString::number(klic);
  if (RBRocni->isChecked()) return NazevMesice(klic);
  return QString::number(klic) + QStringLiteral(". ") + CMesic->currentText().toLower();
}

void TFStatistika::KresliSloupce(const TObdobi& obdobi, int od, int po) {
  const TPrechodySloupce modre = Prechody(BarvaRGB(0, 0, 128), BarvaRGB(145, 147, 255));
  const TPrechodySloupce cervene = Prechody(BarvaRGB(255, 0, 0), BarvaRGB(255, 145, 148));
  const QColor plocha = palette().color(QPalette::Button);
  QImage& graf = IGraf->Bitmapa();
  const int vyska = graf.height();
  QPainter malir(&graf);
  malir.setFont(IGraf->font());
  const QFontMetrics mira(malir.font());
  const auto popisek = [&](int stred, int vrch, double hodnota, int desetinnych, QColor barva) {
    const QString text = CisloNaText(Zaokrouhli(hodnota, desetinnych));
    Napis(malir, stred - mira.horizontalAdvance(text) / 2, std::max(0, vrch - mira.height()), text,
          barva, plocha);
  };
  int n = 0;
  for (int klic = od; klic <= po; ++klic) {
    const auto i = obdobi.find(klic);
    if (i == obdobi.end()) continue;
    const float d = i->second[0];
    const float c = Druha(i->second, Prumer);
    if (d > 0) {
      const int x = SirkaSlotu * n + 5;
      const int vrch = vyska - 20 - int(d * (vyska - 40) / MaxDelka);
      Sloupec(malir, x, vrch, vyska - 21, modre);
      popisek(x + 15, vrch, d, 0, QColor(0, 0, 128));
    }
    // Without a scale for it the red bar has no height to be drawn with.
    if (c > 0 && MaxHodnota > 0) {
      const int x = SirkaSlotu * n + 35;
      const int vrch = vyska - 20 - int(c * (vyska - 40) / MaxHodnota);
      Sloupec(malir, x, vrch, vyska - 21, cervene);
      popisek(x + 15, vrch, c, 1, Qt::red);
    }
    if (d > 0 || c > 0) {
      const QString nazev = NazevObdobi(klic);
      const int stred = SirkaSlotu * n + (c > 0 ? 35 : 20);
      Napis(malir, stred - mira.horizontalAdvance(nazev) / 2, vyska - 16, nazev, Qt::black, plocha);
      ++n;
    }
  }
  IGraf->update();
}
