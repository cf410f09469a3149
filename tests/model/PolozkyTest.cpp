#include "model/Polozky.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

QByteArray B(std::initializer_list<int> bajty) {
  QByteArray a;
  for (int b : bajty) a.append(char(b));
  return a;
}

QByteArray Zapis(quint8 tag, const QString& hodnota, quint8 ridici) {
  QByteArray soubor;
  ZapisPolozku(tag, hodnota, ridici, soubor);
  return soubor;
}

using TPole = std::vector<std::pair<int, QString>>;

// Reads one record, collecting its fields.
int Precti(const QByteArray& data, TPole& pole, TChybaCteni& chyba) {
  TCtecPolozek ctec(data);
  return CtiZaznam(
      ctec, [&](quint8 tag, const QString& h) { return pole.emplace_back(tag, h), true; }, chyba);
}

}  // namespace

TEST(ZapisPolozku, ControlBytesAndEmptyValues) {
  struct Case {
    quint8 tag;
    QString hodnota;
    quint8 ridici;
    QByteArray bajty;
  };
  const Case cases[] = {
      {5, "abc", DalsiPolozka, B({5, 'a', 'b', 'c', 2})},
      {5, "", DalsiPolozka, QByteArray()},  // an empty field inside a record is absent
      {5, "", KonecZaznamu, B({5, 1})},
      {5, "", KonecTypu, B({5, 0})},
      {0, "x", KonecTypu, B({0, 'x', 0})},
      {3, QString::fromUtf8("č\r\n"), DalsiPolozka, B({3, 0xe8, 13, 10, 2})},
  };
  for (const auto& c : cases) EXPECT_EQ(Zapis(c.tag, c.hodnota, c.ridici), c.bajty);
}

TEST(ZapisOpakovanyTag, ListForms) {
  struct Case {
    QStringList hodnoty;
    QByteArray bajty;
  };
  const Case cases[] = {
      {{"7"}, B({8, '7', 2})},
      {{"1", "22", "3"}, B({8, '1', 3, '2', '2', 3, '3', 2})},
      {{}, QByteArray()},
  };
  for (const auto& c : cases) {
    QByteArray soubor;
    ZapisOpakovanyTag(8, c.hodnoty, soubor);
    EXPECT_EQ(soubor, c.bajty);
  }
}

TEST(SeznamNaText, SemicolonAfterEveryElement) {
  EXPECT_EQ(SeznamNaText({"3", "5"}), "3;5;");
  EXPECT_EQ(SeznamNaText({}), "");
  EXPECT_EQ(TextNaSeznam("3;5;"), (QStringList{"3", "5"}));
  EXPECT_EQ(TextNaSeznam("12-340;"), (QStringList{"12-340"}));
  EXPECT_TRUE(TextNaSeznam("").isEmpty());
}

TEST(CtiZaznam, HandsEveryValueWithItsTag) {
  QByteArray data;
  ZapisPolozku(0, "12", DalsiPolozka, data);
  ZapisPolozku(1, "", DalsiPolozka, data);
  ZapisOpakovanyTag(8, {"1.5", "2", "3"}, data);
  ZapisPolozku(9, QString::fromUtf8("Kůň"), KonecZaznamu, data);
  ZapisPolozku(0, "13", KonecTypu, data);

  TCtecPolozek ctec(data);
  TChybaCteni chyba;
  TPole pole;
  auto sber = [&](quint8 tag, const QString& h) { return pole.emplace_back(tag, h), true; };
  EXPECT_EQ(CtiZaznam(ctec, sber, chyba), KonecZaznamu);
  EXPECT_EQ(pole,
            (TPole{{0, "12"}, {8, "1.5"}, {8, "2"}, {8, "3"}, {9, QString::fromUtf8("Kůň")}}));
  pole.clear();
  EXPECT_EQ(CtiZaznam(ctec, sber, chyba), KonecTypu);
  EXPECT_EQ(pole, (TPole{{0, "13"}}));
  EXPECT_TRUE(ctec.Konec());
  EXPECT_FALSE(chyba);
}

TEST(CtiZaznam, ReportsTruncatedRecordsAndRefusedValues) {
  struct Case {
    QByteArray data;
    TChybaCteni::TDruh druh;
    qsizetype pozice;
  };
  const Case cases[] = {
      {QByteArray(), TChybaCteni::Zkraceno, 0},
      {B({4}), TChybaCteni::Zkraceno, 1},
      {B({4, 'a', 'b'}), TChybaCteni::Zkraceno, 3},
      {B({4, 'a', 2}), TChybaCteni::Zkraceno, 3},
      {B({4, 'a', 3, 'b'}), TChybaCteni::Zkraceno, 4},
      {B({4, 'a', 2, 6, 'x', 'y', 1}), TChybaCteni::SpatnaHodnota, 4},
  };
  for (const auto& c : cases) {
    TCtecPolozek ctec(c.data);
    TChybaCteni chyba;
    // Tag 6 stands for a number field whose value does not convert.
    auto nacti = [](quint8 tag, const QString&) { return tag != 6; };
    EXPECT_EQ(CtiZaznam(ctec, nacti, chyba), -1);
    EXPECT_EQ(chyba.Druh, c.druh);
    EXPECT_EQ(chyba.Pozice, c.pozice);
  }
}

TEST(CtiZaznam, RecordWithoutListsHasNoTraceOfThem) {
  QByteArray data;
  ZapisOpakovanyTag(8, {}, data);
  ZapisPolozku(2, SeznamNaText({}), DalsiPolozka, data);
  ZapisPolozku(0, "1", KonecZaznamu, data);
  EXPECT_EQ(data, B({0, '1', 1}));
  TPole pole;
  TChybaCteni chyba;
  EXPECT_EQ(Precti(data, pole, chyba), KonecZaznamu);
  EXPECT_EQ(pole.size(), 1u);
}

TEST(CtiDesetinne, CommaRuleAndNumberForms) {
  struct Case {
    const char* hodnota;
    bool ok;
    double x;
  };
  const Case cases[] = {
      {"1234.5", true, 1234.5},
      {"1234,5", true, 1234.5},
      {",5", false, 0},
      {"-0.5", true, -0.5},
      {"14.4187354", true, 14.4187354},
      {"1,5,5", false, 0},
      {"", false, 0},
      {"x", false, 0},
  };
  for (const auto& c : cases) {
    double x = 0;
    EXPECT_EQ(CtiDesetinne(QString::fromLatin1(c.hodnota), x), c.ok) << c.hodnota;
    if (c.ok) {
      EXPECT_EQ(x, c.x) << c.hodnota;
    }
  }
  qint32 i = 0;
  EXPECT_TRUE(CtiCele("-12", i));
  EXPECT_EQ(i, -12);
  EXPECT_FALSE(CtiCele("1.5", i));
  EXPECT_EQ(CeleNaText(-12), "-12");
  EXPECT_EQ(DesetinneNaText(1234.5), "1234.5");
}
