/*
 * Clicks the window's search button and checks the found route against legs searched directly in a
 * separately loaded copy of the same area, so expected ids come from the search itself and not
 * from fixed numbers. Key places go into the list first, the search then fills Form1->Trasa, and
 * the itinerary, statistics, map and buttons are checked from that route. Further tests cover
 * repeated searches, the choice between parallel paths and refused searches. The tests work on the
 * shared window objects Form1, FNast, FViceCest and FZprava, so those that loop over cases put the
 * state back before each case.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "komponenty/PolozkyMist.h"
#include "model/Hrana.h"
#include "model/ScenarZprav.h"
#include "route/Itinerar.h"
#include "route/okna/Vicecest.h"
#include "tests/app/OblastVOkne.h"

namespace {

using Hledani = OblastVOkne;

// Compared with place names through QString::fromUtf8, so the accents must stay UTF-8 in the
// source. The tests need each name to belong to exactly one place of area 110.
const char* const BoudaNaLomu = "Bouda na Lomu";
const char* const DolniJez = "Dolní jez";
const char* const ChataPodSmrkem = "Chata pod Smrkem";

// Ids and not pointers, because the expected route lies in another copy of the area, whose places
// and paths are different objects.
struct TOcekavanaTrasa {
  QList<qint32> Mista;
  QList<qint32> Cesty;
};

// The legs searched straight in a copy of the area of its own, joined as the route driver joins
// them; empty when a leg is not found.
TOcekavanaTrasa Ocekavana(const QList<const char*>& nazvy) {
  // Both lists of ids are taken before this local area goes out of scope; nothing that points into
  // it may be returned.
  TOblast oblast;
  oblast.NastavSoubor(QStringLiteral("110"));
  EXPECT_TRUE(oblast.Nacti(true, true, {}, nullptr, 0).Precteno);
  QList<TUzel*> mista;
  for (const char* nazev : nazvy)
    for (TUzel* u : Prvky(oblast.Uzly))
      if (u->Nazev() == QString::fromUtf8(nazev)) mista << u;
  // A name that is missing or borne by two places changes the count. A name given twice, as in a
  // trip there and back, is looked up twice and gives two entries.
  EXPECT_EQ(mista.size(), nazvy.size());
  TTrasa trasa;
  // Each place is searched from the one before it, so three places give two legs and a single
  // place gives an empty route.
  for (qsizetype i = 1; i < mista.size(); ++i) {
    TUkazateleNaHrany prime;
    TTrasa* usek =
        oblast.NajdiTrasu(mista[i - 1], mista[i], OblastVOkne::Filtr(), prime, nullptr, 0);
    if (!usek) return {};
    trasa.Pripoj(*usek);
    // A leg listed in the area's Useky belongs to the area and must not be deleted here; one that
    // is not listed would leak.
    if (!Prvky(*oblast.Useky).contains(usek)) delete usek;
  }
  return {OblastVOkne::IdMist(trasa), OblastVOkne::IdCest(trasa)};
}

// Goes through the button, so its click handler is tested together with the search.
void Hledej() { QTest::mouseClick(Form1->BNajdiTrasu, Qt::LeftButton); }

// The rows of a list as its columns show them, with the place each row holds.
struct TRadekSeznamu {
  // The defaulted comparison takes Uzel as a pointer, so rows are equal only when they hold the
  // very same place object, not merely one with the same name.
  QStringList Sloupce;
  TUzel* Uzel;
  bool operator==(const TRadekSeznamu&) const = default;
};

// Reads what the widget shows; its overload below brings the computed rows to the same form, so
// the two lists can be compared directly.
QList<TRadekSeznamu> Radky(const QTreeWidget* seznam) {
  QList<TRadekSeznamu> radky;
  for (int i = 0; i < seznam->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* p = seznam->topLevelItem(i);
    QStringList sloupce;
    for (int s = 0; s < p->columnCount(); ++s) sloupce << p->text(s);
    radky.append({sloupce, UzelPolozky(p)});
  }
  return radky;
}

// The title becomes column 0 and the sub-items follow it, so a title with two sub-items equals a
// list row of three columns.
template <class TRadek>
QList<TRadekSeznamu> Radky(const QList<TRadek>& zdroj) {
  QList<TRadekSeznamu> radky;
  for (const TRadek& r : zdroj) radky.append({QStringList{r.Titulek} + r.Podpolozky, r.Uzel});
  return radky;
}

TEST_F(Hledani, RouteThroughKeyPlacesJoinsTheAreaSearchOfEachLeg) {
  struct Case {
    const char* nazev;
    QList<const char*> mista;
  } const cases[] = {
      {"two places", {BoudaNaLomu, DolniJez}},
      {"three places", {BoudaNaLomu, DolniJez, ChataPodSmrkem}},
      {"there and back: only neighbours must differ", {BoudaNaLomu, DolniJez, BoudaNaLomu}},
  };
  for (const auto& c : cases) {
    // Drops the route and key places of the case before; the count checked after the places are
    // added would otherwise be too high.
    Form1->ZavriTrasu(true);
    for (const char* m : c.mista) Pridej(m);
    ASSERT_EQ(KlicovaMista().size(), c.mista.size()) << c.nazev;
    Hledej();
    const TOcekavanaTrasa ocekavana = Ocekavana(c.mista);
    // An empty expectation means that a leg was not found in the copy, and comparing against it
    // would say nothing about the window.
    ASSERT_FALSE(ocekavana.Mista.isEmpty()) << c.nazev;
    ASSERT_NE(Form1->Trasa, nullptr) << c.nazev;
    EXPECT_EQ(IdMist(*Form1->Trasa), ocekavana.Mista) << c.nazev;
    EXPECT_EQ(IdCest(*Form1->Trasa), ocekavana.Cesty) << c.nazev;

    // Computed from the window's own route, so the place pointers in the rows can match those held
    // by the lists.
    const TItinerar itinerar =
        VypisItinerarAStatistiku(*Form1->Trasa, Form1->NazvyKonstant, true, nullptr, 0);
    EXPECT_EQ(Radky(Form1->LVItinerar), Radky(itinerar.Radky)) << c.nazev;
    EXPECT_EQ(Radky(Form1->LVStatistika), Radky(itinerar.Statistika)) << c.nazev;
    EXPECT_TRUE(Form1->LVStatistika->topLevelItem(0)->text(0).startsWith(
        QString::fromUtf16(u"Délka trasy")))
        << c.nazev;
    EXPECT_TRUE(Form1->PTrasa->isVisible()) << c.nazev;
    EXPECT_TRUE(Form1->TrasaZmenena) << c.nazev;
    EXPECT_EQ(Form1->Progress->value(), 0) << c.nazev;
    for (QToolButton* b : {Form1->BUlozitTrasu, Form1->BOtocitTrasu, Form1->BZoomTrasa})
      EXPECT_TRUE(b->isEnabled()) << c.nazev << " " << b->objectName().toStdString();
  }
}

// The pointer must stay the same: the search replaces the content of the open route, while its
// name and id survive. The third place is added to the two already listed, so the second search
// covers two legs.
TEST_F(Hledani, NewSearchRefillsTheCurrentRouteKeepingItsHeader) {
  Pridej(BoudaNaLomu);
  Pridej(DolniJez);
  Hledej();
  TTrasa* trasa = Form1->Trasa;
  ASSERT_NE(trasa, nullptr);
  trasa->Jmeno = QStringLiteral("Okruh");
  trasa->Id = 7;
  Pridej(ChataPodSmrkem);
  Hledej();
  EXPECT_EQ(Form1->Trasa, trasa);
  EXPECT_EQ(trasa->Jmeno, QStringLiteral("Okruh"));
  EXPECT_EQ(trasa->Id, 7);
  EXPECT_EQ(IdMist(*trasa), Ocekavana({BoudaNaLomu, DolniJez, ChataPodSmrkem}).Mista);
}

TEST_F(Hledani, MapIsFittedToTheFoundRoute) {
  Pridej(BoudaNaLomu);
  Pridej(DolniJez);
  Hledej();
  ASSERT_NE(Form1->Trasa, nullptr);
  TMapa ocekavana;
  const TMapa& mapa = *Form1->Mapa;
  // Takes the drawing size of the window's map, so that both maps fit the route into the same
  // space and the scale and origin can be compared.
  ocekavana.Nastav(Form1->Oblast, Form1->Stat, nullptr, nullptr, 0, 0, mapa.SirkaKresby,
                   mapa.VyskaKresby, 10, 1.0, nullptr, nullptr, nullptr);
  ocekavana.ZobrazTrasu(Form1->Trasa);
  EXPECT_DOUBLE_EQ(mapa.MeritkoX, ocekavana.MeritkoX);
  EXPECT_DOUBLE_EQ(mapa.PocatekDelky, ocekavana.PocatekDelky);
  EXPECT_DOUBLE_EQ(mapa.PocatekSirky, ocekavana.PocatekSirky);
  // Nameless places of the route are exempt; each named one must be shown.
  for (const TUzel* u : Form1->Trasa->VsechnyUzly())
    EXPECT_TRUE(mapa.JeUzelZobrazen(u) || u->Nazev().isEmpty()) << u->Id;
}

// Another path beside the given one between the same places, its shape moved a little north;
// the area owns it.
THrana* PridejSoubeznou(THrana* vzor) {
  THrana* h = vzor->Klon();
  // One above the highest id in use, so the new path cannot be mistaken for its model when ids are
  // compared.
  h->Id = Form1->Oblast->Hrany.NejvyssiId(nullptr) + 1;
  for (TBod* b : Prvky(*h->Tvar)) b->y += 0.003;
  // The path has to be entered at both ends as well as in the area, since paths are reached
  // through their places.
  h->Uzel(1)->PridejHranu(h);
  h->Uzel(2)->PridejHranu(h);
  Form1->Oblast->Hrany.Pridej(h);
  return h;
}

TEST_F(Hledani, LegOfParallelPathsTakesTheChosenPathAndKeepsTheChoice) {
  TUzel* a = Misto(BoudaNaLomu);
  THrana* vzor = nullptr;
  // Paths of a place are numbered from 1. The first one the search filter lets through is taken,
  // so that its copy is allowed too.
  for (qint32 i = 1; i <= a->PocetHran() && !vzor; ++i)
    if (Filtr().Propousti(*a->Hrana(i))) vzor = a->Hrana(i);
  ASSERT_NE(vzor, nullptr);
  // The far end of the path: when end 1 is the starting place, it is end 2, otherwise end 1.
  TUzel* b = vzor->Uzel(vzor->Uzel(1) == a ? 2 : 1);
  THrana* soubezna = PridejSoubeznou(vzor);
  Form1->PridejMistoDoTrasy(0, a);
  Form1->PridejMistoDoTrasy(1, b);

  struct Case {
    const char* nazev;
    int volba;  // -1: the dialog must not show
  } const cases[] = {
      {"the second of two, chosen", 1},
      {"searched again: the choice is kept without asking", -1},
  };
  for (const auto& c : cases) {
    bool ukazano = false;
    QStringList polozky;
    // Fires in the event loop of the dialog while the search waits for an answer. If no dialog
    // opens, it fires in processEvents below and finds the window hidden.
    QTimer::singleShot(0, FViceCest, [&] {
      ukazano = FViceCest->isVisible();
      if (!ukazano) return;
      auto* volby = FViceCest->findChild<QComboBox*>(QStringLiteral("CBCesta"));
      for (int i = 0; i < volby->count(); ++i) polozky << volby->itemText(i);
      // For -1 the first path is picked, so a dialog that shows against expectation is still
      // closed and the test fails instead of hanging.
      volby->setCurrentIndex(std::max(c.volba, 0));
      FViceCest->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    });
    Hledej();
    // Lets a timer that is still waiting run now, while the variables it captured by reference
    // exist.
    QCoreApplication::processEvents();
    EXPECT_EQ(ukazano, c.volba >= 0) << c.nazev;
    if (c.volba >= 0) {
      EXPECT_EQ(polozky, (QStringList{QStringLiteral("1. cesta"), QStringLiteral("2. cesta")}))
          << c.nazev;
    }
    ASSERT_NE(Form1->Trasa, nullptr) << c.nazev;
    EXPECT_EQ(IdCest(*Form1->Trasa), QList<qint32>{soubezna->Id}) << c.nazev;
    EXPECT_EQ(IdMist(*Form1->Trasa), (QList<qint32>{a->Id, b->Id})) << c.nazev;
  }
}

// Key places with one that no allowed path reaches: marked paths only, and a place whose paths
// lose their ski markings here (the samples' trails reach every place) and are of no class that
// counts as marked.
TUzel* NeoznaceneMisto() {
  for (TUzel* u : Prvky(Form1->Oblast->Uzly)) {
    bool lanovka = false;
    // A path of class 10 would stay allowed even without ski markings, so one such path is enough
    // to rule the place out.
    for (qint32 i = 1; i <= u->PocetHran(); ++i) lanovka |= u->Hrana(i)->TypCesty == 10;
    const QString nazev = u->Nazev();
    if (u->PocetHran() == 0 || lanovka || nazev.isEmpty()) continue;
    if (nazev == QString::fromUtf8(BoudaNaLomu) || nazev == QString::fromUtf8(DolniJez) ||
        nazev == QString::fromUtf8(ChataPodSmrkem))
      continue;
    for (qint32 i = 1; i <= u->PocetHran(); ++i) {
      THrana* h = u->Hrana(i);
      // Changes the area open in the window, so the place stays unmarked for the rest of the test.
      h->SeznamZnaceni(RodinaLyze)->clear();
      h->NastavZnaceni(RodinaLyze, 0);
    }
    return u;
  }
  return nullptr;
}

TEST_F(Hledani, RefusedSearchTellsWhyAndLeavesTheRouteAsItWas) {
  TUzel* nedosazitelne = NeoznaceneMisto();
  ASSERT_NE(nedosazitelne, nullptr);
  // The box's icons as the message box draws them.
  TDotaz chyba, informace;
  {
    // Its own block ends this scenario before the cases below install theirs.
    TScenarZprav vzor(FZprava);
    FZprava.Zobraz({}, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    FZprava.Zobraz({}, TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
    chyba = vzor.Dotazy()[0];
    informace = vzor.Dotazy()[1];
  }
  struct Case {
    const char* nazev;
    QList<TUzel*> mista;
    // False stands for an automatic search, which must fail silently.
    bool zpravy;
    bool pouzeZnacene;
    QString text;
    const TDotaz* ikona;
  } const cases[] = {
      {"two equal neighbours",
       {Misto(BoudaNaLomu), Misto(DolniJez), Misto(DolniJez)},
       true,
       false,
       QString::fromUtf16(u"V trase nesmí být dvě stejná místa za sebou (Dolní jez)."),
       &chyba},
      {"a place that no allowed path reaches",
       {Misto(BoudaNaLomu), nedosazitelne},
       true,
       true,
       QString::fromUtf16(u"Hledaná trasa nebyla nalezena. Důvodem může být omezení vyhledávání "
                          u"na cesty určitého typu (změňte Funkce/Nastavení.../Vyhledávání "
                          u"Trasy)."),
       &informace},
      {"equal neighbours in an automatic search: no message",
       {Misto(DolniJez), Misto(DolniJez)},
       false,
       false,
       {},
       nullptr},
      {"an unreachable place in an automatic search: no message",
       {Misto(DolniJez), nedosazitelne},
       false,
       true,
       {},
       nullptr},
  };
  for (const auto& c : cases) {
    Form1->ZavriTrasu(true);
    // The first route is searched without the restriction the case before may have left on; the
    // case's own setting comes only after that route exists.
    FNast->TrasaPouzeZnaceneCesty = false;
    Pridej(BoudaNaLomu);
    Pridej(ChataPodSmrkem);
    Hledej();
    TTrasa* trasa = Form1->Trasa;
    ASSERT_NE(trasa, nullptr) << c.nazev;
    const QList<qint32> pred = IdMist(*trasa);
    const QList<TRadekSeznamu> itinerar = Radky(Form1->LVItinerar);

    Form1->LVPruchoziMista->clear();
    FNast->TrasaPouzeZnaceneCesty = c.pouzeZnacene;
    for (TUzel* u : c.mista)
      Form1->PridejMistoDoTrasy(Form1->LVPruchoziMista->topLevelItemCount(), u);
    TScenarZprav scenar(FZprava, {TFZprava::OK});
    // Called directly and not through the button, because the arguments decide whether messages
    // are shown.
    Form1->NajdiTrasu(c.zpravy, c.zpravy);

    EXPECT_EQ(Form1->Trasa, trasa) << c.nazev;
    EXPECT_EQ(IdMist(*trasa), pred) << c.nazev;
    EXPECT_EQ(Radky(Form1->LVItinerar), itinerar) << c.nazev;
    EXPECT_EQ(Form1->Progress->value(), 0) << c.nazev;
    if (c.zpravy) {
      ASSERT_EQ(scenar.Dotazy().size(), 1) << c.nazev;
      EXPECT_EQ(scenar.Dotazy()[0].Text, c.text) << c.nazev;
      EXPECT_EQ(scenar.Dotazy()[0].ZnakIkony, c.ikona->ZnakIkony) << c.nazev;
      EXPECT_EQ(scenar.Dotazy()[0].BarvaIkony, c.ikona->BarvaIkony) << c.nazev;
    } else {
      EXPECT_TRUE(scenar.Dotazy().isEmpty()) << c.nazev;
    }
  }
}

// Checks only that a route was found; the three pictures go to the temporary folder to be looked
// at. Events are processed before each grab so that the window has caught up with the change.
TEST_F(Hledani, WindowWithAFoundRouteForAPersonToView) {
  Pridej(BoudaNaLomu);
  Pridej(DolniJez);
  Pridej(ChataPodSmrkem);
  Hledej();
  ASSERT_NE(Form1->Trasa, nullptr);
  QCoreApplication::processEvents();
  Form1->grab().save(QDir::temp().filePath(QStringLiteral("hledani.png")));
  Form1->TSTrasa->setCurrentIndex(1);
  QCoreApplication::processEvents();
  Form1->grab().save(QDir::temp().filePath(QStringLiteral("hledani-itinerar.png")));
  Form1->TSTrasa->setCurrentIndex(2);
  QCoreApplication::processEvents();
  Form1->grab().save(QDir::temp().filePath(QStringLiteral("hledani-statistika.png")));
}

}  // namespace
