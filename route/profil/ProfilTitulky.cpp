// The rotated titles of places and paths under a printed profile.

#include <QFontMetrics>
#include <QPainter>

#include "model/CelaCast.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/kresba/OtocenyText.h"
#include "route/profil/KresbaProfilu.h"
#include "route/profil/Profil.h"

// A note "Les" with marking "12" gives "Les, trasa 12", the marking alone "Trasa 12". With
// neither, the result is empty.
QString TProfil::TitulekCesty(const THrana& hrana) {
  if (hrana.Oznaceni.isEmpty()) return hrana.Poznamka;
  if (hrana.Poznamka.isEmpty()) return QStringLiteral("Trasa ") + hrana.Oznaceni;
  return hrana.Poznamka + QStringLiteral(", trasa ") + hrana.Oznaceni;
}

void TProfil::KresliTitulky(qint32 L, qint32 t, qint32 h, bool titulyMist, bool titulyCest) const {
  QFont pismo = PismoArial(6);
  platno_->setPen(Qt::black);
  platno_->setBrush(Qt::NoBrush);
  const qint32 b = t + h;
  const qint32 sloupcu = DejPocetSloupcu();
  // Titles stand on row b and run upward, so each starts a text width below it.
  const auto Napis = [&](qint32 x, const QString& text) {
    // The width comes from the font set on the canvas at the time of the call, so setFont has to
    // precede the titles of each kind.
    KresliOtocenyText(*platno_, x, b + platno_->fontMetrics().horizontalAdvance(text), text);
  };
  if (titulyMist) {
    platno_->setFont(pismo);
    const qint32 th = platno_->fontMetrics().height();
    for (qint32 i = 0; i < sloupcu; ++i) {
      const TUzel* uzel = pixely_[size_t(i)].Uzel;
      if (!uzel) continue;
      // The first title starts at the plot's left edge and the last ends at its last column;
      // others are centred on their place.
      const qint32 x = i == 0 ? L : i == sloupcu - 1 ? L + i - th : L + i - CelaCast(0.5 * th);
      Napis(x, uzel->Poznamka());
    }
  }
  if (titulyCest) {
    pismo.setItalic(true);
    platno_->setFont(pismo);
    // A path's title stands half the path's length past its first column: 4 km at 0.05 km per
    // column, starting at column 100, puts it at column 140.
    for (qint32 i = 0; i < sloupcu; ++i)
      if (const THrana* hrana = pixely_[size_t(i)].Hrana)
        Napis(CelaCast(L + i + 0.5 * hrana->Delka / kmNaSloupec_), TitulekCesty(*hrana));
  }
}
