/*
 * Adds, replaces and removes media items, keeping the item list in step with the one blob that
 * holds their bytes. Whenever bytes are cut out, PosunData follows, so that the offsets of the
 * items behind them fit again. PorovnejMedia compares two items by a column for sorted lists.
 */
#include "admin/SpravaMedii.h"

#include <algorithm>
#include <limits>

#include "model/Data.h"
#include "model/Texty.h"
#include "model/UkazateleNaData.h"
#include "model/oblast/Oblast.h"

qint32 NoveIdMedia(const TUkazateleNaData& media) {
  qint32 nejvyssi = 0;
  for (qint32 i = 0; i < media.Pocet(); ++i) nejvyssi = std::max(nejvyssi, media.Dej(i)->Id);
  return nejvyssi + 1;
}

TData* PridejMedium(TOblast& oblast, const QString& cesta, QString& chyba) {
  if (!oblast.Data) return nullptr;
  auto* data = new TData;
  // The item joins the list only once its bytes are attached; until then it belongs to this
  // function, which deletes it on failure.
  if (!data->PripojSoubor(*oblast.Data, cesta, NoveIdMedia(oblast.Media), chyba)) {
    delete data;
    return nullptr;
  }
  oblast.Media.Pridej(data);
  return data;
}

bool NahradMedium(TOblast& oblast, TData& data, const QString& cesta, QString& chyba) {
  if (!oblast.Data) return false;
  QByteArray obsah;
  if (!TData::CtiSoubor(cesta, obsah, chyba)) return false;
  // The size is worked out before anything is cut, so a refusal changes nothing. A blob of 100
  // bytes whose item of 30 gives way to 50 would end at 120.
  const qint64 zbude = oblast.Data->size() - (data.LeziV(*oblast.Data) ? data.Velikost : 0);
  if (zbude + obsah.size() > std::numeric_limits<qint32>::max()) {
    chyba = cesta + QStringLiteral(": soubor médií by přesáhl 2 GB");
    return false;
  }
  // Bytes that do not lie in the blob were never there to cut, so nothing behind them moves.
  if (data.VyjmiZeSouboru(*oblast.Data) > 0) oblast.PosunData(data);
  return data.PripojObsah(*oblast.Data, obsah, cesta, data.Id, chyba);
}

void OdeberMedium(TOblast& oblast, TData* data) {
  // The cut and the shift come first, as both need the item that is deleted at the end.
  if (oblast.Data && data->VyjmiZeSouboru(*oblast.Data) > 0) oblast.PosunData(*data);
  oblast.OdeberDataZUzlu(data);
  oblast.Media.Odeber(data);
  delete data;
}

int PorovnejMedia(const TData& a, const TData& b, int sloupec, bool vzestupne) {
  int v = 0;
  switch (sloupec) {
    case SloupecSouboru:
      v = PorovnejTexty(a.Soubor, b.Soubor);
      break;
    case SloupecId:
      v = PorovnejCelaCisla(a.Id, b.Id);
      break;
    case SloupecPozice:
      v = PorovnejCelaCisla(a.Offset, b.Offset);
      break;
    case SloupecVelikosti:
      v = PorovnejCelaCisla(a.Velikost, b.Velikost);
      break;
    case SloupecTypu:
      v = PorovnejTexty(QString::number(a.Typ), QString::number(b.Typ));
      break;
    case SloupecPoznamky:
      v = PorovnejTexty(a.Poznamka, b.Poznamka);
      break;
  }
  return vzestupne ? v : -v;
}
