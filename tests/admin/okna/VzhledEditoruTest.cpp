// The editors as a user sees them, grabbed into pictures for a look: the path editor's two pages
// in edit and view-only mode, and the object editor on an area and on a line.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include "admin/okna/Cesta.h"
#include "admin/okna/Objekt.h"
#include "admin/okna/SeznamBodu.h"
#include "app/ikony/IkonyItinerare.h"
#include "model/Entita.h"
#include "nazvy/NazvyKonstant.h"
#include "tests/admin/okna/EditorPomucky.h"

namespace {

// Mostly of one colour, as an empty or failed drawing would be.
bool Jednobarevny(const QImage& obraz) {
  const QRgb prvni = obraz.pixel(0, 0);
  qint64 stejnych = 0;
  for (int y = 0; y < obraz.height(); y += 3)
    for (int x = 0; x < obraz.width(); x += 3) stejnych += obraz.pixel(x, y) == prvni;
  return stejnych * 9 > qint64(obraz.width()) * obraz.height() * 95 / 100;
}

// A path of the sample area with shape points and a profile.
THrana* CestaSTvarem(TOblast& oblast) {
  for (THrana* h : Prvky(oblast.Hrany))
    if (h->Tvar->Pocet() >= 3 && h->Profil->Pocet() >= 2 && !h->Uzel(1)->Jmeno.isEmpty()) return h;
  return oblast.Hrany.Prvni();
}

TEntita* Objekt(TOblast& oblast, quint8 druh) {
  for (TEntita* e : Prvky(oblast.Entity))
    if (e->Druh == druh && e->Body->Pocet() >= 3) return e;
  return nullptr;
}

}  // namespace

TEST(VzhledEditoru, PathEditorPagesInEditAndViewMode) {
  TVzorovaOblast vzor;
  const TIkonyMist ikony = IkonyItinerare();
  THrana* h = CestaSTvarem(vzor.oblast);
  for (const char rezim : {EditorUprava, EditorProhlizeni}) {
    TFCesta okno;
    okno.Ikony = &ikony;
    QImage tvar, profil;
    Spust(
        okno,
        [&] {
          okno.LVTvar->VyberJen(1);
          tvar = okno.grab().toImage();
          okno.PCData->setCurrentIndex(1);
          profil = okno.grab().toImage();
          okno.BOK->click();
        },
        [&] { return okno.Otevri(rezim, &vzor.oblast, nullptr, h, TNazvyKonstant::Vestavene()); });
    const QString jmeno = rezim == EditorUprava ? "uprava" : "prohlizeni";
    tvar.save("/tmp/cesty_cesta_" + jmeno + "_tvar.png");
    profil.save("/tmp/cesty_cesta_" + jmeno + "_profil.png");
    EXPECT_FALSE(Jednobarevny(tvar));
    EXPECT_FALSE(Jednobarevny(profil));
  }
}

TEST(VzhledEditoru, ObjectEditorOnAnAreaAndALine) {
  TVzorovaOblast vzor;
  const TIkonyMist ikony = IkonyItinerare();
  for (const quint8 druh : {EntitaPlocha, EntitaLinie}) {
    TEntita* e = Objekt(vzor.oblast, druh);
    ASSERT_NE(e, nullptr) << int(druh);
    TFObjekt okno;
    QImage obraz;
    Spust(
        okno,
        [&] {
          okno.LVTvar->VyberJen(0);
          obraz = okno.grab().toImage();
          okno.BOK->click();
        },
        [&] {
          return okno.Otevri(EditorUprava, &vzor.oblast, nullptr, e, TNazvyKonstant::Vestavene(),
                             &ikony);
        });
    obraz.save(QString("/tmp/cesty_objekt_%1.png").arg(druh == EntitaPlocha ? "plocha" : "linie"));
    EXPECT_FALSE(Jednobarevny(obraz));
  }
}
