/*
 * Checks who deletes the headers put into a THlavicky list and how they are looked up. The flag
 * given to the constructor decides ownership: an owning list deletes its headers in SmazVse or in
 * its destructor, a borrowing one leaves them to the caller. Headers that count their own
 * destruction make this visible.
 */
#include "model/oblast/Hlavicky.h"

#include <gtest/gtest.h>

#include "model/HlavickaOblasti.h"

namespace {

// A header that counts its deletions.
class TPocitanaHlavicka : public THlavickaOblasti {
 public:
  TPocitanaHlavicka(qint32 id, int& smazano) : smazano_(smazano) { Id = id; }
  ~TPocitanaHlavicka() override { ++smazano_; }

 private:
  // Refers to a counter in the test, which must outlive the header.
  int& smazano_;
};

}  // namespace

TEST(THlavicky, OnlyTheOwningListDeletesItsHeadersEachOnce) {
  enum TKonec { SmazVse, Vyprazdni, Destruktor };
  struct Case {
    const char* nazev;
    bool vlastni;
    TKonec konec;
    int smazano;
  };
  const Case cases[] = {
      {"owning, emptied with SmazVse", true, SmazVse, 2},
      {"owning, destroyed", true, Destruktor, 2},
      {"owning, Vyprazdni deletes nothing", true, Vyprazdni, 0},
      {"borrowing, emptied with SmazVse", false, SmazVse, 0},
      {"borrowing, destroyed", false, Destruktor, 0},
  };
  for (const auto& c : cases) {
    int smazano = 0;
    auto* a = new TPocitanaHlavicka(110, smazano);
    auto* b = new TPocitanaHlavicka(111, smazano);
    {
      THlavicky h(c.vlastni);
      h.Pridej(a);
      h.Pridej(b);
      h.Pridej(a);  // listed twice, deleted once
      // The destructor still runs at the end of the block, so the count of 2 also shows that
      // nothing is deleted a second time.
      if (c.konec == SmazVse) h.SmazVse();
      if (c.konec == Vyprazdni) h.Vyprazdni();
      if (c.konec != Destruktor) {
        EXPECT_EQ(h.Pocet(), 0) << c.nazev;
      }
    }
    EXPECT_EQ(smazano, c.smazano) << c.nazev;
    // Frees the headers only if the list did not; otherwise they would be deleted twice.
    if (smazano == 0) {
      delete a;
      delete b;
    }
  }
}

TEST(THlavicky, LookupsByIndexAndId) {
  THlavickaOblasti a, b, c;
  a.Id = 110;
  b.Id = 111;
  c.Id = 110;
  // The headers live on the stack, so the list must not own them.
  THlavicky h(false);
  for (THlavickaOblasti* x : {&a, &b, &c}) h.Pridej(x);
  struct Case {
    qint32 index;
    THlavickaOblasti* hlavicka;
  };
  const Case indexy[] = {{0, &a}, {2, &c}, {3, nullptr}, {-1, nullptr}};
  for (const auto& c : indexy) EXPECT_EQ(h.Hlavicka(c.index), c.hlavicka) << c.index;
  struct CaseId {
    qint32 id;
    THlavickaOblasti* hlavicka;
  };
  // Headers a and c share the id 110, and the one added first is found.
  const CaseId ids[] = {{110, &a}, {111, &b}, {112, nullptr}};
  for (const auto& c : ids) EXPECT_EQ(h.NajdiHlavicku(c.id), c.hlavicka) << c.id;
}
