/*
 * Checks that a list of raw TData pointers counts, finds, removes and copies items by their type,
 * id, file name or address. The fixture fills the list and owns the items, so taking one off the
 * list leaves the object alive for comparison. Expected counts go through one helper, and each
 * removal case works on its own copy of the list. The deletion test does without the fixture,
 * because there the list itself frees the items.
 */
#include "model/UkazateleNaData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Data.h"

namespace {

// Items with ids 0, 1, ... of the given types, owned by the fixture, and a list of them.
class Seznam : public testing::Test {
 protected:
  // An item's id equals its index in polozky_, so tests can name items by number; a second call
  // would continue the numbering.
  void Napln(std::initializer_list<quint8> typy) {
    for (quint8 typ : typy) {
      auto d = std::make_unique<TData>();
      d->Id = qint32(polozky_.size());
      d->Typ = typ;
      d->Soubor = QStringLiteral("s%1").arg(d->Id);
      // The raw pointer is taken before the move below, which leaves d null.
      seznam_.Pridej(d.get());
      polozky_.push_back(std::move(d));
    }
  }
  std::vector<qint32> Id() const {
    std::vector<qint32> id;
    for (qint32 i = 0; i < seznam_.Pocet(); ++i) id.push_back(seznam_.Dej(i)->Id);
    return id;
  }
  // Declared before the list, so the items are destroyed after it and its pointers stay valid for
  // its whole life.
  std::vector<std::unique_ptr<TData>> polozky_;
  TUkazateleNaData seznam_;
};

// The groups do not overlap: zimni is checked against PocetFotek, which leaves summer pictures
// out, and texty takes plain and rich text together.
struct TPocty {
  qint32 letni, zimni, texty;
};

void OcekavejPocty(const TUkazateleNaData& s, TPocty p) {
  EXPECT_EQ(s.PocetLetnichFotek(), p.letni);
  EXPECT_EQ(s.PocetFotek(), p.zimni);
  EXPECT_EQ(s.PocetTextu(), p.texty);
}

}  // namespace

TEST_F(Seznam, CountsItemsByType) {
  // Seven items, but only 1 + 2 + 2 fall into a group: the unset one and type 9 add to Pocet
  // alone.
  Napln({TypZimniFoto, TypText, TypNezadany, TypRtf, TypLetniFoto, TypZimniFoto, 9});
  EXPECT_EQ(seznam_.Pocet(), 7);
  OcekavejPocty(seznam_, {1, 2, 2});
  // The media detail dialog switches a picture between summer and winter in place.
  seznam_.Dej(0)->Typ = TypLetniFoto;
  // Item 5 is now the only winter picture, so picture number 1 is gone: counts and lookups must
  // follow the current Typ, not the one at insertion.
  OcekavejPocty(seznam_, {2, 1, 2});
  EXPECT_EQ(seznam_.DejFoto(1), nullptr);
}

TEST_F(Seznam, PicksNthPictureOrTextInListOrder) {
  // DejFoto numbers winter pictures only, so number 1 skips the summer picture at position 2 and
  // gives position 4.
  Napln({TypText, TypZimniFoto, TypLetniFoto, TypRtf, TypZimniFoto});
  struct Case {
    TData* nalezeno;
    TData* ocekavano;
  };
  const Case cases[] = {
      {seznam_.DejFoto(0), polozky_[1].get()},
      {seznam_.DejFoto(1), polozky_[4].get()},
      {seznam_.DejFoto(2), nullptr},
      {seznam_.DejFoto(-1), nullptr},
      {seznam_.DejText(0), polozky_[0].get()},
      {seznam_.DejText(1), polozky_[3].get()},
      {seznam_.DejText(2), nullptr},
      {seznam_.Dej(2), polozky_[2].get()},
      {seznam_.Dej(5), nullptr},
      {seznam_.Dej(-1), nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(c.nalezeno, c.ocekavano);
}

TEST_F(Seznam, NajdiPodleNazvuMatchesExactlyTheFirst) {
  Napln({TypText, TypText, TypText});
  polozky_[2]->Soubor = "s1";
  EXPECT_EQ(seznam_.NajdiPodleNazvu("s1"), polozky_[1].get());
  EXPECT_EQ(seznam_.NajdiPodleNazvu("S1"), nullptr);
  EXPECT_EQ(seznam_.NajdiPodleNazvu(""), nullptr);
}

TEST_F(Seznam, RemovalsTakeTheFirstMatchAndKeepTheRestInOrder) {
  struct Case {
    const char* popis;
    // Lambdas without captures convert to this function pointer; the second argument lets a case
    // pick an item by its address.
    void (*odeber)(TUkazateleNaData&, std::vector<std::unique_ptr<TData>>&);
    std::vector<qint32> zbyva;
    TPocty pocty;
  };
  // Types by id: 0 picture, 1 text, 2 picture, 3 unset, 4 rich text, 5 summer picture.
  const Case cases[] = {
      {"second picture, text between stays",
       [](TUkazateleNaData& s, auto&) { s.OdeberFoto(1); },
       {0, 1, 3, 4, 5},
       {1, 1, 2}},
      {"picture number equal to their count",
       [](TUkazateleNaData& s, auto&) { s.OdeberFoto(2); },
       {0, 1, 2, 3, 4, 5},
       {1, 2, 2}},
      {"second text",
       [](TUkazateleNaData& s, auto&) { s.OdeberText(1); },
       {0, 1, 2, 3, 5},
       {1, 2, 1}},
      {"text out of range",
       [](TUkazateleNaData& s, auto&) { s.OdeberText(-1); },
       {0, 1, 2, 3, 4, 5},
       {1, 2, 2}},
      {"by id of an unset item",
       [](TUkazateleNaData& s, auto&) { s.OdeberPodleID(3); },
       {0, 1, 2, 4, 5},
       {1, 2, 2}},
      {"by id of a summer picture",
       [](TUkazateleNaData& s, auto&) { s.OdeberPodleID(5); },
       {0, 1, 2, 3, 4},
       {0, 2, 2}},
      {"by unknown id",
       [](TUkazateleNaData& s, auto&) { s.OdeberPodleID(42); },
       {0, 1, 2, 3, 4, 5},
       {1, 2, 2}},
      {"by pointer",
       [](TUkazateleNaData& s, auto& p) { s.Odeber(p[0].get()); },
       {1, 2, 3, 4, 5},
       {1, 1, 2}},
      {"by pointer not in the list",
       [](TUkazateleNaData& s, auto&) { s.Odeber(nullptr); },
       {0, 1, 2, 3, 4, 5},
       {1, 2, 2}},
  };
  Napln({TypZimniFoto, TypText, TypZimniFoto, TypNezadany, TypRtf, TypLetniFoto});
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one removal from changing the list the next case starts
    // with.
    std::unique_ptr<TUkazateleNaData> kopie(seznam_.Kopie());
    c.odeber(*kopie, polozky_);
    std::vector<qint32> zbyva;
    for (qint32 i = 0; i < kopie->Pocet(); ++i) zbyva.push_back(kopie->Dej(i)->Id);
    EXPECT_EQ(zbyva, c.zbyva) << c.popis;
    OcekavejPocty(*kopie, c.pocty);
  }
  EXPECT_EQ(polozky_.size(), 6u);  // removed items are not deleted
}

TEST_F(Seznam, OdeberPodleIDTakesOnlyTheFirstOfEqualIds) {
  Napln({TypText, TypText, TypText});
  polozky_[2]->Id = 1;
  seznam_.OdeberPodleID(1);
  EXPECT_EQ(Id(), (std::vector<qint32>{0, 1}));
  // Removing either namesake would leave the ids 0 and 1, so only the address shows that the
  // earlier one went.
  EXPECT_EQ(seznam_.Dej(1), polozky_[2].get());
}

TEST_F(Seznam, KopieSharesItemsAndVyprazdniForgetsThem) {
  Napln({TypZimniFoto, TypText});
  std::unique_ptr<TUkazateleNaData> kopie(seznam_.Kopie());
  EXPECT_EQ(kopie->Dej(0), seznam_.Dej(0));
  EXPECT_EQ(kopie->Dej(1), seznam_.Dej(1));
  OcekavejPocty(*kopie, {0, 1, 1});
  kopie->Vyprazdni();
  EXPECT_EQ(kopie->Pocet(), 0);
  OcekavejPocty(*kopie, {0, 0, 0});
  EXPECT_EQ(seznam_.Pocet(), 2);
  EXPECT_EQ(polozky_[1]->Typ, TypText);
}

TEST(UkazateleNaData, SmazVseDeletesTheItems) {
  TUkazateleNaData seznam;
  for (quint8 typ : {TypZimniFoto, TypText, TypLetniFoto}) {
    auto* d = new TData;
    d->Typ = typ;
    seznam.Pridej(d);
  }
  // A null is not listed, so the count stays at 3.
  seznam.Pridej(nullptr);
  EXPECT_EQ(seznam.Pocet(), 3);
  seznam.SmazVse();  // the leak check of the sanitizer build sees what stays
  EXPECT_EQ(seznam.Pocet(), 0);
  OcekavejPocty(seznam, {0, 0, 0});
}
