#pragma once
// A list of area headers: the catalogue's own, which owns its headers, or a list that borrows
// headers of the catalogue, such as the areas under a pixel of the map.

#include <QtGlobal>
#include <vector>

class THlavickaOblasti;

class THlavicky {
 public:
  explicit THlavicky(bool vlastni) : vlastni_(vlastni) {}
  THlavicky(const THlavicky&) = delete;
  THlavicky& operator=(const THlavicky&) = delete;
  ~THlavicky() { SmazVse(); }

  bool Vlastni() const { return vlastni_; }
  qint32 Pocet() const { return qint32(hlavicky_.size()); }
  // Null for an index outside 0..Pocet() - 1.
  THlavickaOblasti* Hlavicka(qint32 index) const;
  // The first header with the id, searching from index 0; null when none has it.
  THlavickaOblasti* NajdiHlavicku(qint32 id) const;
  void Pridej(THlavickaOblasti* hlavicka) { hlavicky_.push_back(hlavicka); }
  // Empties the list and frees its storage; no header is deleted.
  void Vyprazdni();
  // An owning list deletes every header once, however often it is listed, the last first; a
  // borrowing list only empties itself.
  void SmazVse();

 private:
  bool vlastni_;
  std::vector<THlavickaOblasti*> hlavicky_;
};
