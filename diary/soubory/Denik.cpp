#include "diary/soubory/Denik.h"

#include <algorithm>

#include "model/ZapisSouboru.h"

TDenik::TDenik() = default;

TDenik::~TDenik() {
  while (!vylety_.empty()) vylety_.pop_back();
}

void TDenik::Pridej(TVylet* vylet) { vylety_.emplace_back(vylet); }

void TDenik::Odeber(TVylet* vylet) {
  std::erase_if(vylety_, [vylet](const auto& v) { return v.get() == vylet; });
}

QByteArray TDenik::Obsah() const {
  QByteArray soubor;
  soubor.reserve(qsizetype(vylety_.size()) * 160);
  for (const auto& v : vylety_) v->Zapis(soubor);
  return soubor;
}

bool TDenik::Uloz(const QString& soubor, QString& chyba) const {
  return UlozCele(soubor, Obsah(), chyba);
}

TNacteni TDenik::Nacti(const QString& soubor) {
  QByteArray data;
  const TNacteni nacteni = CtiSoubor(soubor, data);
  if (nacteni.Stav != TNacteni::Cele) return nacteni;
  return NactiData(data, soubor);
}

TNacteni TDenik::NactiData(QByteArrayView data, const QString& soubor) {
  // Every new trip starts as this one: today's date is looked up once, not for every trip.
  const TVylet novy;
  TVylet* vylet = nullptr;
  const TChybaCteni chyba = CtiZaznamy(
      data,
      [&] {
        vylet = new TVylet(novy);
        Pridej(vylet);
      },
      [&](quint8 tag, const QString& text) { return vylet->NastavPolozku(tag, text); },
      [&] { vylet->Dopln(); }, [&] { Odeber(vylet); });
  if (!chyba) return {};
  return {TNacteni::Castecne, ZpravaCteniZaznamu(soubor, chyba)};
}

QList<TRadekSeznamu<TVylet>> TDenik::VyplnSeznam() const {
  QList<TRadekSeznamu<TVylet>> radky(qsizetype(vylety_.size()));
  for (std::size_t i = 0; i < vylety_.size(); ++i) vylety_[i]->VyplnPolozku(radky[qsizetype(i)]);
  return radky;
}
