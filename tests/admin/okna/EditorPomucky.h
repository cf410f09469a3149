#pragma once
// The editors driven offscreen on an area: a step run once the dialog is shown, and the sample
// area 110 copied into a temporary program folder.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>

#include <functional>

#include "admin/okna/NahledMapy.h"
#include "komponenty/PlochaObrazu.h"
#include "mapview/Mapa.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "tests/route/KopieVzoroveOblasti.h"
#include "tests/route/OknaPomucky.h"

// Chooses the item holding the place in an end list as the user does.
inline bool VyberMisto(QComboBox* seznam, const TUzel* uzel) {
  for (int i = 0; i < seznam->count(); ++i)
    if (seznam->itemData(i, Qt::UserRole).value<void*>() == uzel) {
      seznam->setCurrentIndex(i);
      emit seznam->activated(i);
      return true;
    }
  return false;
}

// A place of the area that is no end of the path and may become one.
inline TUzel* JinyUzel(TOblast& oblast, const THrana* hrana) {
  for (TUzel* u : Prvky(oblast.Uzly))
    if (u && u != hrana->Uzel(1) && u != hrana->Uzel(2) && u->Druh != DruhTuristickaZnamka &&
        u->Druh != DruhKes)
      return u;
  return nullptr;
}

// Paths read for comparison, deleted with the list.
struct TVlastniHranyTestu : TUkazateleNaHrany {
  ~TVlastniHranyTestu() { SmazVse(); }
};

// A double click on the preview at the pixel, as the paint box reports it.
inline void Dvojklik(TNahledMapy* nahled, QPoint bod) {
  QMouseEvent stisk(QEvent::MouseButtonPress, bod, nahled->PBMapa->mapToGlobal(bod), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent pusteni(QEvent::MouseButtonRelease, bod, nahled->PBMapa->mapToGlobal(bod),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  nahled->PBMapaMouseDown(&stisk);
  nahled->PBMapaMouseUp(&pusteni);
  nahled->PBMapaDblClick();
  nahled->PBMapaMouseDown(&stisk);
  nahled->PBMapaMouseUp(&pusteni);
}

inline QPoint Pixel(const TMapa& mapa, double delka, double sirka) {
  qint32 x = 0, y = 0;
  mapa.SouradniceNaPixel(delka, sirka, x, y);
  return {x, y};
}
