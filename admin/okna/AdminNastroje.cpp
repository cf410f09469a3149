// The administration panel's hidden maintenance tools, which repair or convert area data in
// bulk.

#include <QLineEdit>
#include <QSet>
#include <QTreeWidget>

#include "admin/NastrojeOblasti.h"
#include "admin/okna/Admin.h"
#include "komponenty/Progress.h"
#include "model/Prvky.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"

namespace {

// The places the tool deleted are reported, and so is the route that may have run over them;
// their rows, and the rows of the paths that went with them, must not stay in the lists.
void PoMazani(TFAdmin& a, const QList<TUzel*>& pred) {
  const QList<TUzel*> po = Prvky(a.Oblast->Uzly);
  const QSet<TUzel*> zbyva(po.begin(), po.end());
  for (TUzel* u : pred)
    if (!zbyva.contains(u)) a.SmazanaMista.append(u);
  a.ZavritTrasu = true;
  a.Zmeneno = true;
}

// The lists under their filters, showing what the tool changed.
void ObnovSeznamy(TFAdmin& a) {
  a.NaplnMista(a.EUzel->text(), a.Progress, 34);
  a.NaplnCesty(a.EUzel1->text(), a.EUzel2->text(), a.Progress, 33);
  a.NaplnObjekty(a.EObjekt->text(), a.Progress, 33);
  a.Progress->Nastav(0);
}

}  // namespace

// Deletes all places, paths and media items.
void TFAdmin::Button1Click() {
  if (!Oblast) return;
  const QList<TUzel*> pred = Prvky(Oblast->Uzly);
  LVUzly->clear();
  LVHrany->clear();
  OdstranVse(*Oblast);
  PoMazani(*this, pred);
}

// Turns the area header into that of a user's own map.
void TFAdmin::Button2Click() {
  if (!Oblast) return;
  NastavHlavicku(*Oblast, HlavickaUzivatelskeMapy());
  Zmeneno = true;
}

// Sets the area header of one particular map.
void TFAdmin::Button3Click() {
  if (!Oblast) return;
  NastavHlavicku(*Oblast, HlavickaJulskychAlp());
  Zmeneno = true;
}

// Cuts away everything south of a fixed latitude.
void TFAdmin::Button4Click() {
  if (!Oblast) return;
  const QList<TUzel*> pred = Prvky(Oblast->Uzly);
  // The rows point at what is about to go.
  LVUzly->clear();
  LVHrany->clear();
  LVEntity->clear();
  Orizni(*Oblast, MezOrezani, Progress, 100);
  PoMazani(*this, pred);
  ObnovSeznamy(*this);
}

// Merges the fixed area file "110.obl" into the open area.
void TFAdmin::Button5Click() {
  if (!Oblast) return;
  QString chyba;
  if (!Oblast->Prihrej(Progress, 30, &chyba)) {
    Progress->Nastav(0);
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return;
  }
  Zmeneno = true;
  NaplnMista({}, Progress, 20);
  NaplnCesty({}, {}, Progress, 20);
  NaplnObjekty({}, Progress, 20);
  Progress->Nastav(0);
}

// Moves route numbers from the path text into another path text, by the mask of EMaska.
void TFAdmin::Button6Click() {
  if (!Oblast) return;
  PoznamkuNaCislo(*Oblast, EMaska->text());
  NaplnCesty(EUzel1->text(), EUzel2->text(), Progress, 100);
  Progress->Nastav(0);
  Zmeneno = true;
}

// Shifts the north-west part of the area by a fixed affine correction.
void TFAdmin::Button7Click() {
  if (!Oblast) return;
  Posun(*Oblast);
  Zmeneno = true;
  ObnovSeznamy(*this);
}

// Recomputes path profiles and lengths as slope distances.
void TFAdmin::Button8Click() {
  if (!Oblast) return;
  Rozsir(*Oblast);
  Zmeneno = true;
  ObnovSeznamy(*this);
}

// Drops eight media items by fixed ids.
void TFAdmin::Button9Click() {
  if (!Oblast) return;
  OpravMedia(*Oblast);
  Zmeneno = true;
}
