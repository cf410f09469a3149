#pragma once
// What the diary and the service log share: an owning list of records in file order, read
// from and written to one file of the record scheme. A record type with Dopln() has it run at
// the end of every record read whole.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

#include "diary/soubory/CteniZaznamu.h"
#include "model/ZapisSouboru.h"

template <class T>
class TZaznamySouboru {
 public:
  TZaznamySouboru() = default;
  TZaznamySouboru(const TZaznamySouboru&) = delete;
  TZaznamySouboru& operator=(const TZaznamySouboru&) = delete;

  qsizetype Pocet() const { return qsizetype(zaznamy_.size()); }
  T* Dej(qsizetype index) const { return zaznamy_[std::size_t(index)].get(); }
  // The list takes the record.
  void Pridej(T* zaznam) { zaznamy_.emplace_back(zaznam); }
  // Destroys the record, which must be in the list; the later ones move one position down.
  void Odeber(T* zaznam) {
    std::erase_if(zaznamy_, [zaznam](const auto& z) { return z.get() == zaznam; });
  }

  QByteArray Obsah() const {
    QByteArray soubor;
    soubor.reserve(Pocet() * 160);
    for (const auto& z : zaznamy_) z->Zapis(soubor);
    return soubor;
  }
  // The whole file or nothing; false with the reason.
  bool Uloz(const QString& soubor, QString& chyba) const {
    return UlozCele(soubor, Obsah(), chyba);
  }
  // Appends the file's records. A record the file breaks in stays with the fields read before.
  TNacteni Nacti(const QString& soubor) {
    QByteArray data;
    const TNacteni nacteni = CtiSoubor(soubor, data);
    if (nacteni.Stav != TNacteni::Cele) return nacteni;
    return NactiData(data, soubor);
  }
  // The same from the bytes of a file; soubor names it in the message.
  TNacteni NactiData(QByteArrayView data, const QString& soubor) {
    // Every new record starts as this one: today's date is looked up once, not for each.
    const T novy;
    T* zaznam = nullptr;
    const TChybaCteni chyba = CtiZaznamy(
        data,
        [&] {
          zaznam = new T(novy);
          Pridej(zaznam);
        },
        [&](quint8 tag, const QString& text) { return zaznam->NastavPolozku(tag, text); },
        [&] {
          if constexpr (requires { zaznam->Dopln(); }) zaznam->Dopln();
        },
        [&] { Odeber(zaznam); });
    if (!chyba) return {};
    return {TNacteni::Castecne, ZpravaCteniZaznamu(soubor, chyba)};
  }

 protected:
  ~TZaznamySouboru() = default;
  const std::vector<std::unique_ptr<T>>& Zaznamy() const { return zaznamy_; }

 private:
  std::vector<std::unique_ptr<T>> zaznamy_;
};
