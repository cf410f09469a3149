/*
 * Checks a map object with a name, kind, type, label mode, points and text in its two outer forms:
 * the tagged file record and the one-line clipboard text. Most tests fill an object from a TPopis,
 * send it through Zapis or DoSchranky, read it with Nacti or ZeSchranky, and compare the result
 * with the same TPopis. The forms differ in what they keep: the record stores the id and settles
 * an undecided label mode, while the clipboard line drops the id and leaves the mode alone.
 * Copying, default label modes and list rows are covered as well.
 */
#include "model/Entita.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "nazvy/NazvyKonstant.h"

namespace {

using TBodyXY = std::vector<std::pair<double, double>>;

// One field as it stands in the file: tag byte, value bytes, control byte.
QByteArray P(int tag, const QByteArray& hodnota, int ridici) {
  // P(0, "17", 2) gives the four bytes 00, '1', '7', 02. The control byte tells what follows: 3
  // another coordinate of the same field, 2 a new tag, and 1 or 0 the end of the record.
  return char(tag) + hodnota + char(ridici);
}

// Points are appended, so the object must start without any for the result to match the list.
void NastavBody(TEntita& e, const TBodyXY& body) {
  for (const auto& [x, y] : body) e.Body->Pridej(new TBod{x, y, false});
}

TBodyXY Body(const TEntita& e) {
  TBodyXY body;
  for (qint32 i = 0; i < e.Body->Pocet(); ++i)
    body.emplace_back(e.Body->BodNa(i)->x, e.Body->BodNa(i)->y);
  return body;
}

// The cases fill this with positional braces, so the order of the fields matters: a new one in the
// middle would shift the values of all the cases.
struct TPopis {
  qint32 id;
  QString jmeno;
  quint8 druh;
  qint32 typ;
  quint8 popis;
  TBodyXY body;
  QString text;
};

void Napln(TEntita& e, const TPopis& p) {
  e.Id = p.id;
  e.Jmeno = p.jmeno;
  e.Druh = p.druh;
  e.Typ = p.typ;
  e.ZpusobPopisu = p.popis;
  NastavBody(e, p.body);
  e.Text = p.text;
}

void OcekavejPopis(const TEntita& e, const TPopis& p) {
  EXPECT_EQ(e.Id, p.id);
  EXPECT_EQ(e.Jmeno, p.jmeno);
  EXPECT_EQ(e.Druh, p.druh);
  EXPECT_EQ(e.Typ, p.typ);
  EXPECT_EQ(e.ZpusobPopisu, p.popis);
  EXPECT_EQ(Body(e), p.body);
  EXPECT_EQ(e.Text, p.text);
}

// Gives back the control byte that ended the record, or -1 when a value was refused.
int Precti(const QByteArray& data, TEntita& e, TChybaCteni& chyba) {
  TCtecPolozek ctec(data);
  return e.Nacti(ctec, chyba);
}

}  // namespace

TEST(TEntita, RecordHasTheFieldsInFileOrder) {
  struct Case {
    TPopis entita;
    quint8 ridici;
    QByteArray bajty;
  };
  // Tag 6, the label mode, stands before tag 4, the points, and the text comes last because it
  // carries the closing control byte. Points are a flat run of longitude and latitude, with byte 3
  // between the numbers and byte 2 after the last one.
  const Case cases[] = {
      // No name and no points: neither tag 1 nor tag 4; the empty text still ends the record.
      {{17, "", 0, 3, 0, {}, ""},
       KonecTypu,
       P(0, "17", 2) + P(2, "0", 2) + P(3, "3", 2) + P(6, "0", 2) + P(5, "", 0)},
      {{17, "", 1, 5, 3, {{14.5, 50.1}}, ""},
       KonecZaznamu,
       P(0, "17", 2) + P(2, "1", 2) + P(3, "5", 2) + P(6, "3", 2) + P(4, "14.5", 3) + "50.1" +
           char(2) + P(5, "", 1)},
      {{3, "Černé jezero", 0, 3, 2, {{13.18, 49.18}, {-0.5, 49.2}}, "hluboké"},
       KonecZaznamu,
       P(0, "3", 2) +
           P(1,
             "\xC8"
             "ern\xE9 jezero",
             2) +
           P(2, "0", 2) + P(3, "3", 2) + P(6, "2", 2) + P(4, "13.18", 3) + "49.18" + char(3) +
           "-0.5" + char(3) + "49.2" + char(2) + P(5, "hlubok\xE9", 1)},
  };
  for (const auto& c : cases) {
    TEntita e;
    Napln(e, c.entita);
    QByteArray soubor;
    e.Zapis(soubor, c.ridici);
    EXPECT_EQ(soubor, c.bajty);
  }
}

TEST(TEntita, RecordRoundTripsByteForByte) {
  // The label mode is not 0 in any of these, since the reader would replace a 0 and the bytes
  // would no longer match. Line breaks, bars and semicolons in the text need no escaping, because
  // the record is framed by control bytes.
  const TPopis cases[] = {
      {17, "", 0, 0, 1, {}, ""},
      {-1, "Les u potoka", 0, 19, 2, {{14.4187354, 50.0123456789012}}, "pozn"},
      {4200017, "Řeka", 1, 6, 3, {{14.5, 50.1}, {14.6, 50.2}, {-3.25, -0.000125}}, "dva\r\nřádky"},
      {5, "x", 0, 18, 1, {{1, 2}, {3, 4}}, "|;"},
  };
  for (const auto& c : cases) {
    TEntita e;
    Napln(e, c);
    QByteArray soubor;
    e.Zapis(soubor, KonecZaznamu);

    TEntita nactena;
    TChybaCteni chyba;
    EXPECT_EQ(Precti(soubor, nactena, chyba), KonecZaznamu);
    EXPECT_FALSE(chyba);
    OcekavejPopis(nactena, c);
    QByteArray znovu;
    // The second write also shows that coordinates such as 50.0123456789012 come back without
    // losing a digit.
    nactena.Zapis(znovu, KonecZaznamu);
    EXPECT_EQ(znovu, soubor);
  }
}

TEST(TEntita, ReaderDecidesUndecidedLabelModeFromKindAndType) {
  struct Case {
    int druh;
    int typ;
    int popis;
    quint8 ocekavany;
  };
  // Mode 0 means undecided. Kind 0 with type 3 then becomes 2 and kind 1 with type 5 becomes 3,
  // while a mode of 1 or 2 in the data is kept.
  const Case cases[] = {
      {0, 3, 0, 2}, {1, 5, 0, 3},  {0, 0, 0, 1}, {0, 3, 1, 1},  // a chosen mode stays
      {1, 5, 2, 2}, {0, 19, 0, 1},
  };
  for (const auto& c : cases) {
    // The fields stand in file order, so the kind and type come before the mode that may have to
    // be derived from them.
    const QByteArray data = P(0, "1", 2) + P(2, QByteArray::number(c.druh), 2) +
                            P(3, QByteArray::number(c.typ), 2) +
                            P(6, QByteArray::number(c.popis), 2) + P(5, "", 0);
    TEntita e;
    TChybaCteni chyba;
    EXPECT_EQ(Precti(data, e, chyba), KonecTypu);
    EXPECT_EQ(e.ZpusobPopisu, c.ocekavany);
    QByteArray znovu;
    e.Zapis(znovu, KonecTypu);
    // The mode that was decided is stored on the next save, not the 0 that was read.
    EXPECT_TRUE(znovu.contains(P(6, QByteArray::number(c.ocekavany), 2)));
  }
}

TEST(VychoziZpusobPopisu, TablesAndTypesBeyondThem) {
  struct Case {
    quint8 druh;
    qint32 typ;
    quint8 popis;
  };
  // An area type outside the table, whether negative or huge, must fall back to PopisZadny without
  // reading past the table. Any other kind, even the unknown 7, is treated like a line.
  const Case cases[] = {
      {EntitaPlocha, 0, PopisZadny},       {EntitaPlocha, 3, PopisVodorovne},
      {EntitaPlocha, 4, PopisVodorovne},   {EntitaPlocha, 11, PopisZadny},
      {EntitaPlocha, 16, PopisVodorovne},  {EntitaPlocha, 17, PopisZadny},
      {EntitaPlocha, 18, PopisZadny},      {EntitaPlocha, 19, PopisZadny},
      {EntitaPlocha, 20, PopisZadny},      {EntitaPlocha, -1, PopisZadny},
      {EntitaPlocha, 1 << 30, PopisZadny}, {EntitaLinie, 0, PopisPodelLinie},
      {EntitaLinie, 10, PopisPodelLinie},  {EntitaLinie, 11, PopisPodelLinie},
      {EntitaLinie, -7, PopisPodelLinie},  {7, 2, PopisPodelLinie},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VychoziZpusobPopisu(c.druh, c.typ), c.popis) << int(c.druh) << " " << c.typ;
}

TEST(TEntita, ReaderTakesCoordinatesInTurnAndRefusesBadNumbers) {
  struct Case {
    QByteArray data;
    int vysledek;
    TBodyXY body;
  };
  const QByteArray konec = P(5, "", 0);
  // Numbers are paired as they arrive, whether in one field or two: tag 4 with "1" and again with
  // "2" makes the point {1, 2}. A decimal comma is accepted, so "14,5" reads as 14.5.
  const Case cases[] = {
      {P(4, "14,5", 3) + "50,25" + char(2) + konec, KonecTypu, {{14.5, 50.25}}},
      // The unfinished last point is dropped rather than kept with a made-up latitude.
      {P(4, "1", 3) + "2" + char(3) + "3" + char(2) + konec, KonecTypu, {{1, 2}}},
      {P(4, "1", 2) + P(4, "2", 2) + konec, KonecTypu, {{1, 2}}},
      {P(9, "cokoli", 2) + konec, KonecTypu, {}},
      {P(4, "1", 3) + "x" + char(2) + konec, -1, {}},
      {P(0, "1a", 2) + konec, -1, {}},
      {P(2, "", 2) + konec, -1, {}},
      {P(3, "1.5", 2) + konec, -1, {}},
      {P(6, "x", 2) + konec, -1, {}},
  };
  for (const auto& c : cases) {
    TEntita e;
    TChybaCteni chyba;
    EXPECT_EQ(Precti(c.data, e, chyba), c.vysledek);
    EXPECT_EQ(chyba.Druh, c.vysledek < 0 ? TChybaCteni::SpatnaHodnota : TChybaCteni::Zadna);
    // After a refused value nothing is promised about the points, so they are compared just for
    // records that were read.
    if (c.vysledek >= 0) {
      EXPECT_EQ(Body(e), c.body);
    }
  }
}

TEST(TEntita, ClipboardLineOfTheObject) {
  TEntita e;
  Napln(e, {55, "Les u potoka", 0, 0, 2, {{14.5, 50.1}, {14.6, 50.2}, {14.6, 50.1}}, "pozn"});
  // The id goes out as -1 although the object has 55, so a pasted object does not claim the id of
  // its source. The order also differs from the file: the text comes before the label mode, and a
  // bar closes the line.
  EXPECT_EQ(e.DoSchranky(), "ENTITA|-1|Les u potoka|0|0|14.5;50.1;14.6;50.2;14.6;50.1|pozn|2|");

  TEntita prazdna;
  prazdna.Id = 3;
  EXPECT_EQ(prazdna.DoSchranky(), "ENTITA|-1||0|0|||0|");
}

TEST(TEntita, ClipboardLineFillsTheObject) {
  struct Case {
    QString radek;
    bool ok;
    TPopis entita;
  };
  // An odd coordinate at the end is dropped, so "1;2;3" gives one point, and fields beyond the
  // label mode are ignored. Characters 1 and 3 are removed from the texts, because they would
  // break the framing of the file record. A word in place of a number, or a first field other than
  // ENTITA, refuses the line.
  const Case cases[] = {
      {"ENTITA|-1|Les u potoka|0|0|14.5;50.1;14.6;50.2;14.6;50.1|pozn|2|",
       true,
       {-1, "Les u potoka", 0, 0, 2, {{14.5, 50.1}, {14.6, 50.2}, {14.6, 50.1}}, "pozn"}},
      {"ENTITA|-1||1|5|14.5;50.1|t|3|", true, {-1, "", 1, 5, 3, {{14.5, 50.1}}, "t"}},
      // Without the closing "|" the label mode is lost, and no default takes its place.
      {"ENTITA|-1|x|0|3|1;2|t|2", true, {-1, "x", 0, 3, 0, {{1, 2}}, "t"}},
      {"ENTITA|-1|x|0|0|1;2;3|t|1|", true, {-1, "x", 0, 0, 1, {{1, 2}}, "t"}},
      {"ENTITA|-1|x|1|8|||1|9|9|", true, {-1, "x", 1, 8, 1, {}, ""}},
      {QString("ENTITA|-1|a") + QChar(1) + "b|0|0||c" + QChar(3) + "d|1|",
       true,
       {-1, "ab", 0, 0, 1, {}, "cd"}},
      {"ENTITA|-1|x|a|0||t|1|", false, {}},
      {"ENTITA|-1|x|0|0|1;y|t|1|", false, {}},
      {"UZEL|-1|x|0|0||t|1|", false, {}},
  };
  for (const auto& c : cases) {
    TEntita e;
    EXPECT_EQ(e.ZeSchranky(c.radek), c.ok) << c.radek.toStdString();
    // A refused line is checked by the return value alone; the state of the object is left open.
    if (c.ok) OcekavejPopis(e, c.entita);
  }
}

TEST(TEntita, ClipboardRoundTripKeepsAllButTheId) {
  TEntita e;
  const TPopis popis = {-1, "Vlek Pod Skalou", 1, 8, 3, {{15.25, 50.75}, {-15.5, -0.125}}, "T-bar"};
  Napln(e, popis);
  // Set after filling, so that the expected -1 proves the id was not carried over.
  e.Id = 12;
  TEntita vlozena;
  EXPECT_TRUE(vlozena.ZeSchranky(e.DoSchranky()));
  OcekavejPopis(vlozena, popis);
}

TEST(TEntita, DisplayNameAndTypeName) {
  struct Case {
    QString jmeno;
    quint8 druh;
    qint32 typ;
    QString nazev;
    QString nazevTypu;
  };
  // An object without a name shows its id in brackets. A type or kind outside the tables has an
  // empty type name.
  const Case cases[] = {
      {"", 0, 0, "(17)", "Les"},    {"Jezero", 0, 19, "Jezero", "Označení"},
      {"", 1, 11, "(17)", "Náhon"}, {"x", 1, 0, "x", "Státní hranice"},
      {"x", 0, 20, "x", ""},        {"x", 1, 12, "x", ""},
      {"x", 1, -1, "x", ""},        {"x", 2, 0, "x", ""},
  };
  for (const auto& c : cases) {
    TEntita e;
    e.Id = 17;
    e.Jmeno = c.jmeno;
    e.Druh = c.druh;
    e.Typ = c.typ;
    EXPECT_EQ(e.Nazev(), c.nazev);
    EXPECT_EQ(e.NazevTypu(TNazvyKonstant::Vestavene()), c.nazevTypu);
  }
}

TEST(TEntita, CopiesAreIndependentAndGoEitherWay) {
  const TPopis popis = {8, "Sad", 0, 8, 1, {{1, 2}, {3, 4}}, "jabloně"};
  TEntita puvodni;
  Napln(puvodni, popis);

  std::unique_ptr<TEntita> klon(TEntita::Klon(puvodni));
  OcekavejPopis(*klon, popis);
  // Changing a point of the clone must not reach the original, so the list of points has to be
  // copied and not shared.
  klon->Body->BodNa(0)->x = 99;
  EXPECT_EQ(puvodni.Body->BodNa(0)->x, 1);

  TEntita cil;
  // With true the values flow from the argument into the object. With false, as used below, they
  // flow the other way and the argument is overwritten.
  cil.Kopiruj(puvodni, true);
  OcekavejPopis(cil, popis);
  TEntita dalsi;
  Napln(dalsi, {9, "Park", 0, 15, 2, {{5, 6}}, ""});
  puvodni.Kopiruj(dalsi, false);
  // The target had its own point {5, 6}, which must be gone: copying replaces the points and does
  // not append.
  OcekavejPopis(dalsi, popis);
}

TEST(TEntita, ListRowShowsIdKindTypePointsAndText) {
  TEntita e;
  e.Id = 17;
  e.Druh = EntitaLinie;
  e.Typ = 0;
  e.Text = "t";
  NastavBody(e, {{15, 49}, {15.1, 49.1}});
  const TNazvyKonstant nazvy = TNazvyKonstant::Vestavene();
  const TRadekEntity radek = e.VyplnPolozku(nazvy);
  EXPECT_EQ(radek.Titulek, "(17)");
  // The cells are id, name of the kind, name of the type, number of points and text.
  EXPECT_EQ(radek.Podpolozky,
            QStringList({"17", nazvy.Nazev(TTabulkaNazvu::NazevTypuEntity, EntitaLinie),
                         QString::fromUtf8("Státní hranice"), "2", "t"}));
  // The row holds the address of the object and not a copy, so the object must outlive it.
  EXPECT_EQ(radek.Entita, &e);
}
