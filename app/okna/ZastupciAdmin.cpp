#include "app/okna/ZastupciAdmin.h"

#include <QSpinBox>

TFAdmin* FAdmin = nullptr;
TFKontrolor* FKontrolor = nullptr;
TFImportObj* FImportObj = nullptr;
TFImportCest* FImportCest = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

TFAdmin::TFAdmin() : TZastupce(QStringLiteral("FAdmin"), QStringLiteral("Administrace mapy")) {
  LVUzly = Seznam(QStringLiteral("LVUzly"));
  LVHrany = Seznam(QStringLiteral("LVHrany"));
  LVEntity = Seznam(QStringLiteral("LVEntity"));
  LVOblasti = Seznam(QStringLiteral("LVOblasti"));
}

TFKontrolor::TFKontrolor()
    : TZastupce(QStringLiteral("FKontrolor"), QStringLiteral("Kontrola oblasti")) {
  LVChyby = Seznam(QStringLiteral("LVChyby"), {QStringLiteral("ID"), T(u"Název"),
                                               T(u"Chyba / varování"), QStringLiteral("Detail")});
  SEMaxSklon = Cislo(QStringLiteral("SEMaxSklon"), 30);
  SEMinVyska = Cislo(QStringLiteral("SEMinVyska"), 1);
  SEMaxVyska = Cislo(QStringLiteral("SEMaxVyska"), 2500);
  SEMaxDelka = Cislo(QStringLiteral("SEMaxDelka"), 10);
}

TFImportObj::TFImportObj()
    : TZastupce(QStringLiteral("FImportObj"), T(u"Hromadný import objektů")) {}

TFImportCest::TFImportCest()
    : TZastupce(QStringLiteral("FImportCest"), T(u"Hromadný import cest")) {
  SEKoeficientDelky = Cislo(QStringLiteral("SEKoeficientDelky"), 0);
}
