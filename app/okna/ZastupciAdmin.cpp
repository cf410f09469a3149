#include "app/okna/ZastupciAdmin.h"

#include <QComboBox>
#include <QSpinBox>

TFAdmin* FAdmin = nullptr;
TFMedia* FMedia = nullptr;
TFSev* FSev = nullptr;
TFSpojenaOblast* FSpojenaOblast = nullptr;
TFDetailMedia* FDetailMedia = nullptr;
TFKontrolor* FKontrolor = nullptr;
TFImportObj* FImportObj = nullptr;
TFMisto* FMisto = nullptr;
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

TFMedia::TFMedia() : TZastupce(QStringLiteral("FMedia"), T(u"Média")) {}

TFSev::TFSev() : TZastupce(QStringLiteral("FSev"), T(u"Šev")) {}

TFSpojenaOblast::TFSpojenaOblast()
    : TZastupce(QStringLiteral("FSpojenaOblast"), T(u"Připojitelná mapa")) {}

TFDetailMedia::TFDetailMedia() : TZastupce(QStringLiteral("FDetailMedia"), T(u"Úprava média")) {}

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

TFMisto::TFMisto() : TZastupce(QStringLiteral("FMisto"), T(u"Informace o místě")) {
  CZapis = Vyber(QStringLiteral("CZapis"),
                 {QStringLiteral("Des."), QStringLiteral("Min."), QStringLiteral("Vt.")});
  PDesetiny = Panel(QStringLiteral("PDesetiny"));
  PMinuty = Panel(QStringLiteral("PMinuty"));
  PVteriny = Panel(QStringLiteral("PVteriny"));
}

bool TFMisto::Otevri(char, TOblast*, TUzel*, TStat*, TNazvyKonstant) { return false; }

TFRozdeleni::TFRozdeleni()
    : TZastupce(QStringLiteral("FRozdeleni"), T(u"Rozdělení cesty místem")) {}

TFImportCest::TFImportCest()
    : TZastupce(QStringLiteral("FImportCest"), T(u"Hromadný import cest")) {
  SEKoeficientDelky = Cislo(QStringLiteral("SEKoeficientDelky"), 0);
}
