#pragma once
// The place editor over a copy of the sample area 110, with the catalogue of both sample areas
// and the media library and seam dialog it opens.

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

#include "admin/okna/Media.h"
#include "admin/okna/Misto.h"
#include "admin/okna/Sev.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/oblast/Stat.h"
#include "tests/admin/MediaOblasti.h"
#include "tests/route/OknaPomucky.h"

// What a place holds that the editor may change, for comparing before and after.
struct TObrazMista {
  qint32 Id;
  QString Jmeno, KratkaPoznamka, CyklisteVitani;
  qint32 Druh, Vyznam;
  double Vyska, Sirka, Delka;
  bool NazevNadPiktogramem, ZobrazitVysku;
  QString Svy;
  QList<const TData*> Media;
  bool operator==(const TObrazMista&) const = default;

  static TObrazMista Z(const TUzel& u) {
    QList<const TData*> media;
    for (qint32 i = 0; i < u.Media->Pocet(); ++i) media << u.Media->Dej(i);
    return {
        u.Id,    u.Jmeno, u.KratkaPoznamka, u.CyklisteVitani,      u.Druh,          u.Vyznam,
        u.Vyska, u.Sirka, u.Delka,          u.NazevNadPiktogramem, u.ZobrazitVysku, u.Svy.NaText(),
        media};
  }
};

class EditorMista : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile::copy(QStringLiteral(VZOROVE_OBLASTI "/111.obl"), SlozkaOblasti() + "111.obl");
    stat.NactiHlavickyOblasti();
    FMedia = new TFMedia;
    FSev = new TFSev;
  }
  void TearDown() override {
    delete FMedia;
    FMedia = nullptr;
    delete FSev;
    FSev = nullptr;
  }

  bool Otevri(char rezim, TUzel* uzel, std::function<void()> krok) {
    return Spust(okno, krok, [&] {
      return okno.Otevri(rezim, &m.oblast, uzel, &stat, TNazvyKonstant::Vestavene());
    });
  }

  // A named place with paths and a position.
  TUzel* Misto() {
    for (TUzel* u : Prvky(m.oblast.Uzly))
      if (!u->Jmeno.isEmpty() && u->PocetHran() > 0 && u->Druh != DruhTuristickaZnamka &&
          u->Druh != DruhKes)
        return u;
    return nullptr;
  }

  TMediaOblasti m;
  TStat stat;
  TFMisto okno;
};
