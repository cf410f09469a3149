#pragma once
// An owning list of routes with one cursor: an area's leg cache and its stored routes, and the
// marked-routes library.

#include <QtGlobal>
#include <memory>
#include <vector>

class TTrasa;

// Owns its routes: Odeber, SmazTrasu and SmazVse delete them, and so does the destructor with any
// left.
class TUkazateleNaTrasy {
 public:
  TUkazateleNaTrasy();
  ~TUkazateleNaTrasy();
  TUkazateleNaTrasy(const TUkazateleNaTrasy&) = delete;
  TUkazateleNaTrasy& operator=(const TUkazateleNaTrasy&) = delete;

  TTrasa* Prvni();
  TTrasa* Dalsi();
  qint32 Pocet() const { return qint32(trasy_.size()); }

  // Appends; the list then owns the route. A null route is not listed.
  void Pridej(TTrasa* trasa);
  // Removes and deletes the first listed route with the given route's id, which may be another
  // object, such as a copy; nothing when no id matches.
  void Odeber(const TTrasa* trasa);
  // Removes and deletes this very route object, whatever other routes share its id; nothing
  // when it is not listed.
  void SmazTrasu(const TTrasa* trasa);
  void SmazVse();

  // The first route with the id, left under the cursor; null and a cleared cursor when none.
  TTrasa* Najdi(qint32 id);

 private:
  void OdeberNa(qsizetype i);

  std::vector<std::unique_ptr<TTrasa>> trasy_;
  qsizetype kurzor_ = -1;
};
