// The administration panel's clipboard: the selected place, path or map object copied as one
// line of text, and such a line pasted as a new one of the open area, confirmed in its editor.
// The line passes through the hidden edit ESchranka, which keeps only a text's first line.

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTreeWidget>

#include "admin/Schranka.h"
#include "admin/okna/Admin.h"
#include "admin/okna/AdminRadky.h"
#include "admin/okna/Cesta.h"
#include "admin/okna/Misto.h"
#include "admin/okna/Objekt.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"

namespace {

void Kopiruj(QLineEdit* schranka, const QString& radek) {
  schranka->setText(radek);
  schranka->selectAll();
  QGuiApplication::clipboard()->setText(schranka->selectedText());
}

// The clipboard's first line when it is of the kind, else empty.
QString Vloz(QLineEdit* schranka, TDruhSchranky druh) {
  schranka->clear();
  schranka->setText(PrvniRadek(QGuiApplication::clipboard()->text()));
  const QString radek = schranka->text();
  return DruhRadku(radek) == druh ? radek : QString();
}

}  // namespace

void TFAdmin::BKopirujUzelClick() {
  if (const TUzel* uzel = VecRadku<TUzel>(VybranyRadek(LVUzly)))
    Kopiruj(ESchranka, uzel->NaRadek());
}

void TFAdmin::BKopirujHranuClick() {
  if (const THrana* hrana = VecRadku<THrana>(VybranyRadek(LVHrany)))
    Kopiruj(ESchranka, hrana->NaRadek());
}

void TFAdmin::BKopirujEntituClick() {
  if (const TEntita* objekt = VecRadku<TEntita>(VybranyRadek(LVEntity)))
    Kopiruj(ESchranka, objekt->DoSchranky());
}

void TFAdmin::BVlozUzelClick() {
  const QString radek = Vloz(ESchranka, TDruhSchranky::Misto);
  if (radek.isEmpty() || !Oblast || !FMisto) return;
  auto* uzel = new TUzel;
  uzel->ZRadku(radek);  // what it could not read the editor shows as it is
  PridejMisto(uzel);
}

void TFAdmin::BVlozHranuClick() {
  const QString radek = Vloz(ESchranka, TDruhSchranky::Cesta);
  if (radek.isEmpty() || !Oblast || !FCesta) return;
  auto* cesta = new THrana;
  // Its ends go to the places nearest to the line's coordinates.
  cesta->ZRadku(radek, Oblast->Uzly);
  PridejCestu(cesta);
}

void TFAdmin::BVlozEntituClick() {
  const QString radek = Vloz(ESchranka, TDruhSchranky::Objekt);
  if (radek.isEmpty() || !Oblast || !FObjekt) return;
  auto* objekt = new TEntita;
  objekt->ZeSchranky(radek);
  PridejObjekt(objekt);
}
