// The record readers take their numbers straight from the bytes of a file, and the writers write
// them straight into the bytes; whatever they accept, refuse, give or write must be what the
// texts of the same values give.

#include "model/Polozky.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "model/Body.h"
#include "platform/Cp1250.h"

namespace {

// Beside each value, the forms a hand-edited or damaged file may hold instead.
std::vector<QByteArray> Obmeny(const QByteArray& hodnota) {
  std::vector<QByteArray> obmeny = {
      hodnota,       "+" + hodnota,    "-" + hodnota,     " " + hodnota,
      hodnota + " ", "\xA0" + hodnota, hodnota + "\x9A",  "0" + hodnota,
      hodnota + "0", hodnota + "e5",   hodnota + "E-400", hodnota.left(hodnota.size() / 2),
      hodnota.mid(1)};
  QByteArray carka = hodnota;
  carka.replace('.', ',');
  obmeny.push_back(carka);
  return obmeny;
}

void Porovnej(const QByteArray& bajty) {
  const QString text = ZCp1250(bajty);
  double zBajtu = 0.25, zTextu = 0.25;
  const bool desetinneZBajtu = THodnotaPole(QByteArrayView(bajty)).Desetinne(zBajtu);
  ASSERT_EQ(desetinneZBajtu, CtiDesetinne(text, zTextu)) << bajty.toStdString();
  // Bit for bit, so that -0 stays -0.
  EXPECT_EQ(std::memcmp(&zBajtu, &zTextu, sizeof zBajtu), 0) << bajty.toStdString();
  qint32 celeZBajtu = 7, celeZTextu = 7;
  ASSERT_EQ(THodnotaPole(QByteArrayView(bajty)).Cele(celeZBajtu), CtiCele(text, celeZTextu))
      << bajty.toStdString();
  EXPECT_EQ(celeZBajtu, celeZTextu) << bajty.toStdString();
}

TEST(THodnotaPole, NumbersFromBytesAreThoseOfTheDecodedText) {
  const char* const cases[] = {"0",
                               "-0",
                               "-0.0",
                               "0.00001",
                               "0.000001",
                               "1E-5",
                               "1E-6",
                               "1E15",
                               "1E+15",
                               "1.5E-7",
                               "999999999999999",
                               "1000000000000000",
                               "123456789012345678",
                               "12345678901234567890.5",
                               "9007199254740992",
                               "9007199254740993",
                               "0.1234567890123456789012345",
                               "14.4187354",
                               "-50.0912345",
                               "2147483647",
                               "2147483648",
                               "-2147483648",
                               "-2147483649",
                               "00012",
                               "1.",
                               ".5",
                               "-",
                               "e5",
                               "1e",
                               "1e+",
                               "--1",
                               "",
                               "inf",
                               "-INF",
                               "NAN",
                               "0x10",
                               "1,5",
                               ",5",
                               "1,5,5",
                               "1.5,5",
                               "12\x01",
                               "\xB9\xE8",
                               "1e400",
                               "4.9e-324",
                               "1e-400",
                               "0.1",
                               "0.3",
                               "2.5e-3"};
  for (const char* c : cases)
    for (const QByteArray& b : Obmeny(QByteArray(c))) Porovnej(b);
}

// Every value of the seeds of the file readers' fuzz targets and of the sample areas, and their
// variants.
TEST(THodnotaPole, EveryValueOfTheFuzzSeedsAndSampleAreasReadsAsItsText) {
  const QString koren = QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../.."));
  QStringList soubory;
  for (const QString& slozka : {koren + "/fuzz/corpus", koren + "/data/Oblasti"}) {
    QDirIterator it(slozka, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) soubory << it.next();
  }
  ASSERT_FALSE(soubory.isEmpty());
  qint64 hodnot = 0;
  for (const QString& cesta : soubory) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
    const QByteArray data = f.readAll();
    // A value is whatever lies between two control bytes, wherever the file's records begin.
    qsizetype od = 0;
    for (qsizetype i = 0; i <= data.size(); ++i) {
      if (i < data.size() && quint8(data[i]) > DalsiHodnota) continue;
      // The record-type or tag byte before the value is left out as often as kept.
      const QByteArray hodnota = data.mid(od, i - od);
      if (hodnota.size() <= 40) {
        Porovnej(hodnota);
        if (hodnota.size() > 1) Porovnej(hodnota.mid(1));
        ++hodnot;
      }
      od = i + 1;
    }
  }
  EXPECT_GT(hodnot, 1000);
}

// The writers put numbers straight into the file's bytes; they must write what the texts of the
// same numbers gave.
TEST(ZapisCisel, NumberFieldsAreTheBytesOfTheirTexts) {
  std::vector<double> hodnoty = {0.0,
                                 -0.0,
                                 1e15,
                                 1e15 - 1,
                                 999999999999999.4,
                                 1e-5,
                                 0.99999e-5,
                                 1e-6,
                                 0.1,
                                 0.3,
                                 1.0 / 3,
                                 2.0 / 3,
                                 14.4187354,
                                 -50.0912345,
                                 123456789012345.67,
                                 9.999999999999995,
                                 0.000012345678901234567,
                                 5e-324,
                                 1.7976931348623157e308,
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()};
  std::mt19937_64 nahoda(35);
  for (int i = 0; i < 20000; ++i) {
    // Bit patterns of every magnitude, and coordinates rounded as the importers round them.
    const quint64 bity = nahoda();
    double x;
    std::memcpy(&x, &bity, sizeof x);
    hodnoty.push_back(x);
    hodnoty.push_back(
        std::round(std::ldexp(double(nahoda() % 100000000), -int(nahoda() % 40)) * 1e6) / 1e6);
    hodnoty.push_back(double(nahoda() % 1000000000) / 1e7);
  }
  for (const double x : hodnoty) {
    QByteArray zTextu, primo;
    ZapisPolozku(4, DesetinneNaText(x), DalsiPolozka, zTextu);
    ZapisDesetinne(4, x, DalsiPolozka, primo);
    ASSERT_EQ(primo, zTextu) << x;
  }
  for (const qint32 x : {0, 1, -1, 42, 2147483647, -2147483647 - 1}) {
    QByteArray zTextu, primo;
    ZapisPolozku(0, CeleNaText(x), KonecZaznamu, zTextu);
    ZapisCele(0, x, KonecZaznamu, primo);
    EXPECT_EQ(primo, zTextu) << x;
  }
  TBody body;
  QStringList texty;
  for (size_t i = 0; i + 1 < hodnoty.size() && i < 200; i += 2) {
    body.PridejNovy({hodnoty[i], hodnoty[i + 1], false});
    texty << DesetinneNaText(hodnoty[i]) << DesetinneNaText(hodnoty[i + 1]);
  }
  QByteArray zTextu, primo;
  ZapisOpakovanyTag(9, texty, zTextu);
  ZapisSouradnice(9, body, primo);
  EXPECT_EQ(primo, zTextu);
  QByteArray prazdne;
  ZapisSouradnice(9, TBody(), prazdne);
  EXPECT_TRUE(prazdne.isEmpty());
}

}  // namespace
