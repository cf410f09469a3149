#include "app/okna/ZastupciAdmin.h"

#include <QComboBox>
#include <QSpinBox>

TFAdmin* FAdmin = nullptr;
TFKontrolor* FKontrolor = nullptr;
TFImportObj* FImportObj = nullptr;
TFObjekt* FObjekt = nullptr;
TFCesta* FCesta = nullptr;
TFRozdeleni* FRozdeleni = nullptr;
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

TFObjekt::TFObjekt()
    : TZastupce(QStringLiteral("FObjekt"), QStringLiteral("Informace o objektu")) {}

bool TFObjekt::Otevri(char, TOblast*, TStat*, TEntita*, TNazvyKonstant, const TIkonyMist*) {
  return false;
}

bool TFCesta::Otevri(char, TOblast*, TStat*, THrana*, TNazvyKonstant) { return false; }

TFCesta::TFCesta() : TZastupce(QStringLiteral("FCesta"), T(u"Informace o cestě")) {
  SEKoeficientDelky = Cislo(QStringLiteral("SEKoeficientDelky"), 0);
}

TFRozdeleni::TFRozdeleni()
    : TZastupce(QStringLiteral("FRozdeleni"), T(u"Rozdělení cesty místem")) {}

TFImportCest::TFImportCest()
    : TZastupce(QStringLiteral("FImportCest"), T(u"Hromadný import cest")) {
  SEKoeficientDelky = Cislo(QStringLiteral("SEKoeficientDelky"), 0);
}
