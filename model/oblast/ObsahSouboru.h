#pragma once
// What an area file holds, read a piece at a time and collected so that nothing reaches the area
// before the whole file has been read. The calling thread reads the pieces and cuts them between
// records; the records are parsed on the cores of the machine and taken in file order, so that the
// first fault in the file is the one reported and the progress bar moves as one pass would move it.

#include <QFile>
#include <QString>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "model/Data.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Polozky.h"
#include "model/PosunPrubehu.h"
#include "model/Uzel.h"
#include "model/oblast/HraniceZaznamu.h"

class TOblast;

// How the file is shared out: pieces of about Kus bytes, each parsed whole on one of Vlaken
// threads in turn (0 for every thread of the cores' pool; 1 parses every piece on the calling
// thread as soon as it is cut). Smaller pieces wake the threads more often than the calling thread
// can afford; larger ones leave more unused memory in the heaps of the threads.
struct TRozdeleniCteni {
  qsizetype Kus = qsizetype(3) << 15;
  int Vlaken = 0;
};

// The records read so far, in file order.
struct TZaznamyOblasti {
  // The header's fields, each tried on a header of its own, handed on as read.
  std::vector<std::pair<quint8, QString>> PoleHlavicky;
  std::vector<std::unique_ptr<TUzel>> Uzly;
  std::vector<std::unique_ptr<THrana>> Hrany;
  std::vector<std::unique_ptr<TData>> Data;
  std::vector<std::unique_ptr<TEntita>> Entity;

  // Moves the records of the next part of the file behind these.
  void Pripoj(TZaznamyOblasti& dalsi);
};

struct TDavkaZaznamu;
struct TPodilVlakna;

class TObsahSouboru {
 public:
  TObsahSouboru(QFile& soubor, bool sit, bool hlavicka, TPrubeh* prubeh, int podil,
                TRozdeleniCteni rozdeleni = {});
  ~TObsahSouboru();
  TObsahSouboru(const TObsahSouboru&) = delete;
  TObsahSouboru& operator=(const TObsahSouboru&) = delete;

  // Reads to the end of the file or to a route record. False when the file is broken; a file
  // that ends inside a record loses just that record.
  bool Cti();
  // The file could not be read to its end, and nothing read before the failure was broken.
  bool Neprecteno() const;
  // The route record after the record type 5, read whole.
  TCtecPolozek Trasa();
  // Hands what was read to the area: the header's fields, the places in order of their names,
  // the paths, media items and map objects after those the area holds.
  void Predej(TOblast& oblast);
  // What was read, gathered into one list, for a caller that looks before handing it on.
  const TZaznamyOblasti& Zaznamy();
  // Why the file was refused, or what was passed over in it; empty when neither.
  QString Zprava(const QString& soubor) const;

  // Where the route record after the record type 5 begins; -1 when the file has none.
  qsizetype ZacatekTrasy = -1;

 private:
  // A piece of the file: the bytes from od_ on, which the batches handed out keep as they were.
  class TKus {
   public:
    explicit TKus(QFile& soubor) : soubor_(soubor) {}
    // The bytes from pozice on (not before the piece held so far), at least kolik of them or
    // all that the file still holds, in a new piece.
    void Nacti(qsizetype pozice, qsizetype kolik);
    const QByteArray& Bajty() const { return bajty_; }
    qsizetype Od() const { return od_; }
    qsizetype Konec() const { return od_ + bajty_.size(); }
    // Whether the piece reaches the end of the file, or the file could not be read further.
    bool DoKonce() const { return doKonce_; }
    bool Chyba() const { return chyba_; }

   private:
    QFile& soubor_;
    QByteArray bajty_;
    qsizetype od_ = 0;
    bool doKonce_ = false;
    bool chyba_ = false;
  };

  void Odesli(const TMeziZaznamy& zacatek, qsizetype konec, bool posledni);
  bool Prevezmi(bool vse);
  void Dokonci(TDavkaZaznamu& davka);
  void Zrus();
  void Posun(qsizetype pozice);

  TKus kus_;
  bool sit_;
  bool hlavicka_;
  TPosunPrubehu posun_;
  qsizetype kusBajtu_;
  int vlaken_;
  qsizetype stovek_ = 0;
  bool neniOblast_ = false;
  TChybaCteni chyba_;
  int neznamyTyp_ = -1;
  qsizetype poziceNeznamehoTypu_ = 0;
  // The batches cut but not yet taken, in file order.
  std::deque<std::shared_ptr<TDavkaZaznamu>> davky_;
  qint64 odeslano_ = 0;
  std::vector<std::shared_ptr<TPodilVlakna>> podily_;
  // What the batches taken read, a part for each: they reach the area in one pass at the end
  // rather than being moved into one list as they come.
  std::vector<TZaznamyOblasti> casti_;
  // Where the calling thread copies a batch it reads itself.
  QByteArray kopie_;
};
