#pragma once
// A diary for the web-site export in the tests: a name and no trips.

#include <utility>

#include "export/soubory/DenikExportu.h"

class TDenikDvojnik : public TDenikExportu {
 public:
  explicit TDenikDvojnik(QString nazev) : nazev_(std::move(nazev)) {}
  QString NazevDeniku() const override { return nazev_; }
  void SeradOdNejnovejsiho() override {}
  int PocetVyletu() const override { return 0; }
  TVyletExportu Vylet(int) const override { return {}; }
  TTrasa* NactiTrasu(int, bool, TPrubeh*) override { return nullptr; }
  TOblast* OblastTrasy() override { return nullptr; }
  QImage Obrazek(int, TColor) const override { return {}; }

 private:
  QString nazev_;
};
