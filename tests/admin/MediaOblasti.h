#pragma once
// A copy of the sample area 110 with its media file, loaded and linked, and real picture and
// text files to add to it: a JPEG, a plain text and a rich text.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QMap>
#include <QTemporaryDir>

#include "model/Data.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "tests/model/OblastPomucky.h"

struct TMediaOblasti {
  TMediaOblasti() {
    for (const char* pripona : {".obl", ".dat", ".lzk"})
      QFile::copy(QStringLiteral(VZOROVE_OBLASTI "/110") + QLatin1String(pripona),
                  SlozkaOblasti() + QStringLiteral("110") + QLatin1String(pripona));
    oblast.NastavSoubor(QStringLiteral("110"));
    oblast.ZalohovatOblast = false;
    const TNacteniOblasti cteni = oblast.Nacti(true, true, QString(), nullptr, 100);
    EXPECT_TRUE(cteni.Precteno) << cteni.Zprava.toStdString();
    EXPECT_NE(oblast.Data, nullptr);
  }

  // A JPEG picture of the given size and colour.
  QString Jpeg(const QString& nazev, QColor barva, QSize velikost = {64, 48}) {
    QImage obraz(velikost, QImage::Format_RGB32);
    obraz.fill(barva);
    QImageWriter zapis(Cesta(nazev), "jpeg");
    EXPECT_TRUE(zapis.write(obraz));
    return Cesta(nazev);
  }
  QString Text(const QString& nazev, const QByteArray& obsah) {
    QFile soubor(Cesta(nazev));
    EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(obsah);
    return Cesta(nazev);
  }
  QString Cesta(const QString& nazev) const { return soubory_.filePath(nazev); }

  // Every item's bytes by its id.
  QMap<qint32, QByteArray> Bajty() const {
    QMap<qint32, QByteArray> bajty;
    for (qint32 i = 0; i < oblast.Media.Pocet(); ++i)
      bajty[oblast.Media.Dej(i)->Id] = oblast.Media.Dej(i)->Bajty(*oblast.Data);
    return bajty;
  }
  // The media ids of every place, as the area file stores them.
  QMap<qint32, QList<qint32>> MediaMist() {
    QMap<qint32, QList<qint32>> media;
    for (TUzel* u : Prvky(oblast.Uzly))
      for (qint32 i = 0; i < u->Media->Pocet(); ++i) media[u->Id] << u->Media->Dej(i)->Id;
    return media;
  }
  TUzel* MistoSMedii() {
    for (TUzel* u : Prvky(oblast.Uzly))
      if (u->Media->Pocet() > 0) return u;
    return nullptr;
  }

  TSlozkaTestu slozka;
  TOblast oblast;

 private:
  QTemporaryDir soubory_;
};
