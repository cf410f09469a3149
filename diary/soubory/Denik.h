#pragma once
// The diary: its trips in the order of its file, then those added since; it owns them.

#include <QList>
#include <QString>

#include <memory>
#include <vector>

#include "diary/soubory/CteniZaznamu.h"
#include "diary/soubory/Vylet.h"
#include "model/ZakladniInfo.h"

class TDenik : public TZakladniInfo {
 public:
  TDenik();
  ~TDenik();
  TDenik(const TDenik&) = delete;
  TDenik& operator=(const TDenik&) = delete;

  qsizetype Pocet() const { return vylety_.size(); }
  TVylet* Dej(qsizetype index) const { return vylety_[std::size_t(index)].get(); }
  // The diary takes the trip.
  void Pridej(TVylet* vylet);
  // Destroys the trip, which must be in the diary.
  void Odeber(TVylet* vylet);

  // The whole file or nothing; false with the reason.
  bool Uloz(const QString& soubor, QString& chyba) const;
  QByteArray Obsah() const;
  // Appends the file's trips. A trip the file breaks in stays with the fields read before.
  TNacteni Nacti(const QString& soubor);
  TNacteni NactiData(QByteArrayView data, const QString& soubor);
  // One row per trip, in diary order.
  QList<TRadekSeznamu<TVylet>> VyplnSeznam() const;

 private:
  std::vector<std::unique_ptr<TVylet>> vylety_;
};
