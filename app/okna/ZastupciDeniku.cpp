#include "app/okna/ZastupciDeniku.h"

#include <QTreeWidget>

#include "komponenty/Komponenty.h"
#include "komponenty/SloupceItinerare.h"

TFNastDeniku* FNastDeniku = nullptr;
TFDenik* FDenik = nullptr;
TFVylet* FVylet = nullptr;
TFStatistika* FStatistika = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

TFNastDeniku::TFNastDeniku() : TZastupce(QStringLiteral("FNastDeniku"), T(u"Nastavení deníku")) {}

TFDenik::TFDenik() : TZastupce(QStringLiteral("FDenik"), T(u"Deník")) {
  LVVylety = Seznam(QStringLiteral("LVVylety"));
  LVStatistika = Seznam(QStringLiteral("LVStatistika"));
  LVItinerar = Seznam(QStringLiteral("LVItinerar"), SloupceItinerare());
  NastavTag(LVItinerar, TagBezPrekladu);
  PDolni = Panel(QStringLiteral("PDolni"));
}

TFVylet::TFVylet() : TZastupce(QStringLiteral("FVylet"), T(u"Výlet")) {}

TFStatistika::TFStatistika() : TZastupce(QStringLiteral("FStatistika"), T(u"Statistika deníku")) {}
