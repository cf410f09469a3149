#pragma once
// A loaded map area: its header and everything it holds, the operations that keep that object
// graph consistent, and its area file with the media file beside it.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

#include "model/Entita.h"
#include "model/HlavickaOblasti.h"
#include "model/Hrana.h"
#include "model/UkazateleNaData.h"
#include "model/UkazateleNaEntity.h"
#include "model/UkazateleNaHrany.h"
#include "model/UkazateleNaUzly.h"
#include "model/Uzel.h"
#include "model/ZapisSouboru.h"

class TData;
struct TFiltrHledani;
struct TRozsahBodu;
class TNazvyKonstant;
class TPrubeh;
struct TSevOblasti;
class TSitHledani;
class TTrasa;
class TUkazateleNaTrasy;

// What reading a file into an area gave.
struct TNacteniOblasti {
  // False when the file could not be read: the area then holds what it held before.
  bool Precteno = false;
  // Why it failed, or what was passed over (an unfinished last record, a record type without a
  // reader); names the file and the byte. Empty when all went well.
  QString Zprava;
  TTrasa* Trasa = nullptr;  // the route of a route file, owned by the caller
};

// One row of the media library's lists: the file name, then id, offset, size, type and note.
struct TRadekDat {
  QString Titulek;
  QStringList Podpolozky;
  TData* Data = nullptr;
};

struct TSeznamyDat {
  QList<TRadekDat> Fotky;  // winter pictures
  QList<TRadekDat> Texty;  // plain and rich texts
};

// What cutting an area at a seam must leave in place: the current route's places and paths, and
// the seam places that a join still works with.
struct TChranene {
  QSet<const TUzel*> Uzly;
  QSet<const THrana*> Hrany;
};

// Owns its places, paths, media items, map objects, media blob, stored routes and leg cache.
// Once linked, every path's end places are places of the area with the path's end ids, each
// listing the path, and every place lists the media items of its media ids.
//
// The progress bar may be null; a share is how far the operation moves it from where it stood.
class TOblast : public THlavickaOblasti {
 public:
  TOblast();
  ~TOblast() override;

  // False, with the name unchanged, for a name that is no area file base name.
  bool NastavSoubor(const QString& nazev);

  // Reads the area file of the area's base name, or with soubor a route file, which then leaves
  // the header alone. propojit links the area afterwards; sit reads places and paths, which are
  // skipped without it. Nothing reaches the area unless the whole file could be read.
  TNacteniOblasti Nacti(bool propojit, bool sit, const QString& soubor, TPrubeh* prubeh, int podil);
  // Writes the area file whole or not at all, the old file staying until the new one is
  // complete; then the backup and the media file. False, with the reason in chyba, when the area
  // file or the media file could not be written; backups are not reported. Only a whole save
  // clears Zmenena.
  bool Uloz(QString* chyba = nullptr);

  // The stored routes and route files, their ids resolved in the area's places and paths. With
  // neither a name nor an open file the area's own stored routes, which replace the list (empty
  // for a missing file); with a name, a bare route file, all of whose records make one route;
  // with an open file, the route records that follow in it, which nazev then only names in
  // messages. False, with the reason, for a file that cannot be read whole: a route file then
  // gives no route, the stored routes keep the routes before the broken record, and UlozTrasy
  // first keeps the damaged file under a name of its own.
  TNacteniOblasti NactiTrasy(const QString& nazev, TCtecPolozek* soubor, TPrubeh* prubeh,
                             int podil);
  // Writes the stored-routes file whole or not at all, then its backup. Refused while the stored
  // routes have not been read. A file read only in part is first copied beside itself under a
  // name that overwrites nothing (KopiePoskozenychTras), so the routes that did not read are
  // kept, and upozorneni then names the copy; refused when the copy cannot be made. False with
  // the reason in chyba.
  bool UlozTrasy(TPrubeh* prubeh, int podil, QString* chyba = nullptr,
                 QString* upozorneni = nullptr);
  // The single-route file, whole or not at all: the area list, the route's places and paths
  // once each in travel order, the route record. False with the reason in chyba.
  static bool UlozTrasu(const QString& soubor, const TTrasa& trasa, const QString& seznamOblasti,
                        QString* chyba = nullptr);

  // The box of the places other than geocaches and of the paths' shapes; the country's default
  // box for fewer than two places or no extent.
  void SpoctiHranice();
  // The area file's bytes, in pieces that the file holds one after another, with the header's
  // counts and box brought up to date; kus, when given, gets each piece on the calling thread
  // as soon as it and the pieces before it are made. Each record list is written in casti parts
  // at once, with 0 in as many as the machine's cores and the list's length warrant; any count
  // writes the same bytes.
  QList<QByteArray> ObsahSouboru(int casti, const FKusSouboru& kus = {});

  // A number that changes with every change of where the area's things lie and of which
  // places, paths and map objects it holds, and that no other area ever has; map views keep
  // boxes of paths, objects and places keyed by it, the route search its copy of the network.
  // The area's own operations that change them (reading, linking, unlinking, deleting,
  // splitting a path) call ZmenaSite. So must any other code that moves a place, changes a
  // place's elevation or its place in the list (after a rename), changes a path's ends, shape,
  // length, class, markings or profile or an object's points, or adds or removes a place, path
  // or object, before the area is drawn or searched again.
  quint64 RevizeSite() const { return revize_; }
  void ZmenaSite();
  // The route search's copy of the network, read anew when the network changed since the last
  // call (defined with TSitHledani).
  TSitHledani& SitHledani();

  // Links the paths to their end places, dropping and deleting the paths without both, and the
  // places to their media items. Linking twice lists every path twice: unlink first.
  void Propoj(TPrubeh* prubeh, int podil);
  // Clears the end places of every path and every place's paths and media items.
  void Rozpoj();

  // The main window's place list: named places with paths, or with vse every place, neither
  // geocaches nor special kinds.
  QList<TRadekUzlu> NaplnSeznamMist(bool vse, TPrubeh* prubeh, int podil);
  // The administration's lists: the places (geocaches left out) and map objects whose display
  // name begins with the filter in any case; with an empty filter all of them with vse, none
  // without.
  QList<TRadekUzlu> NaplnSeznamUzlu(const QString& filtr, const TNazvyKonstant& nazvy, bool vse,
                                    TPrubeh* prubeh, int podil);
  QList<TRadekEntity> NaplnSeznamEntit(const QString& filtr, const TNazvyKonstant& nazvy, bool vse,
                                       TPrubeh* prubeh, int podil);
  // The paths one of whose ends begins with predponaA and the other with predponaB, in any
  // case; with both empty every path with vse, none without.
  QList<TRadekHrany> NaplnSeznamHran(const QString& predponaA, const QString& predponaB, bool vse,
                                     TPrubeh* prubeh, int podil);
  QList<TRadekUzlu> NaplnSeznamKesi();
  TSeznamyDat NaplnSeznamDat();

  // Closes the gap that the removed item's bytes left in the blob.
  void PosunData(const TData& odebrana);
  // Detaches the item from every place.
  void OdeberDataZUzlu(const TData* data);

  // Delete a place with its paths, or a path, after asking with the callers' texts: refused
  // when the current route holds it, confirmed first when a stored route holds it (whose name
  // replaces "#" in vUlozenych). False when refused or not confirmed.
  bool SmazUzel(TUzel* uzel, TTrasa* trasa, TPrubeh* prubeh, const QString& vTrase,
                const QString& vUlozenych, const QString& dotaz);
  bool SmazHranu(THrana* hrana, TTrasa* trasa, TPrubeh* prubeh, const QString& vTrase,
                 const QString& vUlozenych, const QString& dotaz);
  bool SmazEntitu(TEntita* entita, const QString& dotaz);
  // Splits the path at the place lying km from its end A; the new path, owned by the area,
  // runs from the place to the old end B.
  THrana* RozdelHranu(THrana* hrana, TUzel* uzel, double km);

  // Joins the neighbouring area jina, read with its places and paths but not linked, into this
  // linked area, so that routes run across the seams: the places, paths and map objects of area
  // k move to ids from k × 100000 on (this area's own at its first join), each pair of seam
  // places becomes this area's place, what lies beyond the seams is cut away on both sides,
  // jina's links replace the links between the joined areas, and the file base name takes ";"
  // and jina's id. spojene is the caller's list of the joined ids, empty before the first join.
  // The current route, when given, keeps its places and paths; the leg cache and the stored
  // routes are dropped. The bar moves 70. False, with the reason in chyba and nothing changed,
  // for an area joined already, an area id of more than three digits, an id beyond its range
  // or media beyond 2 GB. jina is left cut, for the caller to delete.
  bool Pripoj(TOblast& jina, QList<qint32>& spojene, TTrasa* trasa, TPrubeh* prubeh,
              QString* chyba = nullptr);
  // Deletes what lies beyond one seam against the neighbour: the places, with their paths, and
  // the map objects, line objects cut at the seam when the seam says so. The seam runs through
  // mista, sorted along it (by latitude for west and east), over the part of its stretch that
  // lies within the area's box. A seam limited to one area's ids also deletes the paths along it
  // that the neighbour brings again. What chranene names is never deleted.
  void OrizniZaSvem(const QList<TUzel*>& mista, TOblast& soused, const TSevOblasti& sev,
                    const TChranene& chranene);

  // Merges the area file "110.obl" of the area folder, with its media file, into this linked
  // area: its places, paths, map objects and media items, their ids and the places' media ids
  // raised by 10000, the media bytes behind this area's; an item whose bytes the media file
  // lacks is left out. The area is marked changed and the leg cache emptied. False, with the
  // reason in chyba and nothing changed, for a file that does not read whole, a raised id that
  // the area holds already, or media beyond 2 GB. The bar moves the share.
  bool Prihrej(TPrubeh* prubeh, int podil, QString* chyba = nullptr);

  // The route search, built in library route: one leg from a to b (never the same place). A leg
  // kept in Useky is that very route, or its reversal when it runs from b to a over more than
  // one path; otherwise the paths that join a and b directly and pass the filter go into prime,
  // in a's order: one gives the leg a, path, b; several give null. Else the graph search's leg,
  // which Useky keeps, or null with prime empty when no way passes the filter. Only a route
  // that Useky does not hold is the caller's.
  TTrasa* NajdiTrasu(TUzel* a, TUzel* b, const TFiltrHledani& filtr, TUkazateleNaHrany& prime,
                     TPrubeh* prubeh, int podil);

  std::unique_ptr<QByteArray> Data;  // the media file's bytes; null when there is none
  // The legs the route search found, keyed by their first and last places.
  std::unique_ptr<TUkazateleNaTrasy> Useky;
  std::unique_ptr<TUkazateleNaTrasy> Trasy;  // the stored routes; null until read
  TUkazateleNaUzly Uzly;                     // in display-name order
  TUkazateleNaHrany Hrany;
  TUkazateleNaData Media;
  TUkazateleNaEntity Entity;
  // Changed since it was read or last saved whole; the area commands offer to save it.
  bool Zmenena = false;
  bool ZalohovatOblast = true;  // the area file and media file
  bool ZalohovatTrasy = true;   // the stored-routes file

 private:
  QString Cesta(const QString& pripona) const;
  void NastavHranice(const TRozsahBodu& rozsah);
  template <class TZaznam>
  bool Smaz(TZaznam* zaznam, TTrasa* trasa, TPrubeh* prubeh, const QString& vTrase,
            const QString& vUlozenych, const QString& dotaz);
  void OdeberHranu(THrana* hrana);

  // The stored routes were read only in part.
  bool trasyNeuplne_ = false;
  quint64 revize_ = 0;
  std::unique_ptr<TSitHledani> sitHledani_;
};

// The k-th name, from 1, under which a stored-routes file read only in part is kept beside
// itself: "110.lzk.poskozeny", "110.lzk.poskozeny2", ...
QString KopiePoskozenychTras(const QString& soubor, int k);
