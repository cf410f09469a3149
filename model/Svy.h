#pragma once
// Seams: the same place in a neighbouring area, and a place's owning list of them.

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

#include "model/NaPozadani.h"

struct TSev {
  qint32 IdOblasti = 0;     // the neighbouring area
  qint32 IdUzlu = 0;        // the place there
  qint32 IdVlastnika = -1;  // the area the seam belongs to; -1 until a join copies it
};

class TSvy {
 public:
  using TSeznam = std::vector<std::unique_ptr<TSev>>;

  TSvy() = default;
  TSvy(TSvy&&) = default;
  TSvy& operator=(TSvy&&) = default;

  bool JePrazdny() const { return svy_->empty(); }
  qsizetype Pocet() const { return qsizetype(svy_->size()); }
  TSeznam::const_iterator begin() const { return svy_->begin(); }
  TSeznam::const_iterator end() const { return svy_->end(); }

  // The list takes ownership.
  void Pridej(TSev* sev);
  // Removes the seam from the list and deletes it; nothing for a seam the list does not hold.
  void Smaz(const TSev* sev);
  void SmazVse();

  // "12-340;15-8;": area id, "-", place id and ";" per seam.
  QString NaText() const;
  // Replaces the seams by those of a text; false at the first piece that is no seam, the seams
  // before it staying.
  bool ZTextu(const QString& text);

  // Copies that take the given area as owner unless they already have one.
  TSvy Kopie(qint32 idOblasti) const;

 private:
  // Most places have no seam.
  TNaPozadani<TSeznam> svy_;
};
