#pragma once
// A list of map objects with one cursor; the area's instance is the master list of its objects.

#include <QtGlobal>
#include <list>

class TEntita;

// Deletes objects only through Smaz and SmazVse; destroying the list deletes none.
class TUkazateleNaEntity {
 public:
  TUkazateleNaEntity() = default;
  TUkazateleNaEntity(const TUkazateleNaEntity&) = delete;
  TUkazateleNaEntity& operator=(const TUkazateleNaEntity&) = delete;

  TEntita* Prvni();
  TEntita* Dalsi();
  TEntita* Predchozi();
  TEntita* Aktualni() const;

  void Pridej(TEntita* entita);
  // Removes the last element without deleting its object.
  void OdeberPosledni();
  // Removes every element holding the object and deletes it; a cursor on it is cleared.
  void Smaz(TEntita* entita);
  void SmazVse();

  qint32 Pocet() const { return qint32(entity_.size()); }
  // The first object with the id, left under the cursor; null and a cleared cursor when none.
  TEntita* Najdi(qint32 id);

 private:
  std::list<TEntita*> entity_;
  std::list<TEntita*>::iterator kurzor_ = entity_.end();
};
