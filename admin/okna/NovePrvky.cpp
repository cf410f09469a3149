#include "admin/okna/NovePrvky.h"

#include "admin/okna/Cesta.h"
#include "admin/okna/Misto.h"
#include "admin/okna/Objekt.h"
#include "admin/okna/RezimEditoru.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"

bool NoveMistoVEditoru(TOblast& oblast, TStat* stat, std::unique_ptr<TUzel>& misto,
                       const TNazvyKonstant& nazvy) {
  TUzel* uzel = misto.get();
  oblast.Uzly.Pridej(uzel);
  const bool potvrzeno = FMisto->Otevri(EditorNovy, &oblast, uzel, stat, nazvy);
  oblast.Uzly.OdeberPosledni();
  if (!potvrzeno) {
    // The preview measured the area's box with the place in it, at 0, 0 until it was moved.
    oblast.SpoctiHranice();
    return false;
  }
  // The list stays in display-name order, as reading the saved file gives it back.
  oblast.Uzly.VlozPodleNazvu(misto.release());
  return true;
}

bool NovaCestaVEditoru(TOblast& oblast, TStat* stat, std::unique_ptr<THrana>& cesta,
                       const TNazvyKonstant& nazvy) {
  oblast.Hrany.Pridej(cesta.get());
  if (FCesta->Otevri(EditorNovy, &oblast, stat, cesta.get(), nazvy)) {
    cesta.release();  // already in the area's list, which owns it now
    return true;
  }
  oblast.Hrany.OdeberPosledni();
  // The preview measured the area's box with the path's shape, pasted or drawn, in it.
  oblast.SpoctiHranice();
  return false;
}

bool NovyObjektVEditoru(TOblast& oblast, TStat* stat, std::unique_ptr<TEntita>& objekt,
                        const TNazvyKonstant& nazvy, const TIkonyMist* ikony) {
  oblast.Entity.Pridej(objekt.get());
  if (FObjekt->Otevri(EditorNovy, &oblast, stat, objekt.get(), nazvy, ikony)) {
    objekt.release();  // already in the area's list, which owns it now
    return true;
  }
  // Objects have no part in the area's box.
  oblast.Entity.OdeberPosledni();
  return false;
}
