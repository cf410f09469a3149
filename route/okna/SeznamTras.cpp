/*
 * Supplies the stored-routes dialog with rows, filter places, comparisons, a free id and caption
 * searches, without touching any widget. The rows and places carry pointers to the caller's
 * objects, so they are valid only as long as those are. The searches return an index into the
 * captions given, which the dialog uses directly as a position in its list or combo box.
 */
#include "route/okna/SeznamTras.h"

#include <QSet>
#include <limits>

#include "model/Cisla.h"
#include "model/Prvky.h"
#include "model/Texty.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "platform/CisloText.h"

QString DelkaTrasyText(double km) { return CisloNaText(Zaokrouhli(km, 1)) + QStringLiteral(" km"); }

QList<TRadekTrasy> RadkyTras(TUkazateleNaTrasy& trasy, const TUzel* misto) {
  QList<TRadekTrasy> radky;
  for (TTrasa* t : Prvky(trasy)) {
    if (misto && !t->Uzly->Najdi(misto->Id)) continue;
    radky.append({t->Jmeno, DelkaTrasyText(t->Delka), t->Narocnost, t->Text, t});
  }
  return radky;
}

int PorovnejTrasy(const TTrasa& a, const TTrasa& b, int sloupec) {
  switch (sloupec) {
    case SloupecDelky:
      return PorovnejCisla(a.Delka, b.Delka);
    case SloupecNarocnosti:
      return PorovnejCelaCisla(a.Narocnost, b.Narocnost);
    case SloupecPoznamky:
      return QString::localeAwareCompare(a.Text, b.Text);
    default:
      return QString::localeAwareCompare(a.Jmeno, b.Jmeno);
  }
}

QList<TUzel*> MistaFiltru(TOblast& oblast, bool vse) {
  QList<TUzel*> mista;
  for (TUzel* u : Prvky(oblast.Uzly)) {
    if (!u || u->Druh == DruhTuristickaZnamka || u->Druh == DruhKes) continue;
    if (vse || !u->Jmeno.isEmpty()) mista.append(u);
  }
  return mista;
}

qint32 DalsiVolneId(TUkazateleNaTrasy& trasy) {
  const QList<TTrasa*> vsechny = Prvky(trasy);
  qint32 nejvyssi = -1;
  for (const TTrasa* t : vsechny)
    if (t->Id > nejvyssi) nejvyssi = t->Id;
  // Ids 3 and 7 give 8; the test keeps the addition from overflowing.
  if (nejvyssi < std::numeric_limits<qint32>::max()) return nejvyssi + 1;
  // A damaged file may hold the largest id; the lowest unused one then serves.
  QSet<qint32> idy;
  for (const TTrasa* t : vsechny) idy.insert(t->Id);
  // Ids 0, 1 and the largest possible give 2.
  qint32 id = 0;
  while (idy.contains(id)) ++id;
  return id;
}

// Only the captions are lowered here, so the prefix must come in lower case.
int NajdiPodlePredpony(const QStringList& titulky, const QString& predpona) {
  for (int i = 0; i < titulky.size(); ++i)
    if (titulky[i].toLower().startsWith(predpona)) return i;
  return -1;
}

int NajdiTitulek(const QStringList& titulky, const QString& text, int od) {
  const int n = int(titulky.size());
  if (od < 0 || od >= n) od = 0;
  for (int k = 0; k < n; ++k) {
    // With four captions and od 2 the order is 2, 3, 0, 1. For an empty list the loop does not
    // run, so there is no division by zero.
    const int i = (od + k) % n;
    if (titulky[i].compare(text, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}
