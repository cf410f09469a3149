#include "app/ZastupciJadra.h"

#include <QCheckBox>
#include <QTreeWidget>

TFPravitko* FPravitko = nullptr;
TFVysvetlivky* FVysvetlivky = nullptr;
TFViceCest* FViceCest = nullptr;
TFTrasa* FTrasa = nullptr;
TFDetailTrasy* FDetailTrasy = nullptr;
TFCesty* FCesty = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

TFPravitko::TFPravitko() : TZastupce(QStringLiteral("FPravitko"), T(u"Pravítko")) {
  LV = Seznam(QStringLiteral("LV"), {QStringLiteral("Vzdálenost"), T(u"Šířka"), T(u"Délka")});
}

TFVysvetlivky::TFVysvetlivky() : TZastupce(QStringLiteral("FVysvetlivky"), T(u"Vysvětlivky")) {}

TFViceCest::TFViceCest() : TZastupce(QStringLiteral("FViceCest"), T(u"Více možných cest")) {}

TFTrasa::TFTrasa() : TZastupce(QStringLiteral("FTrasa"), {}) {
  CBDetaily = Zaskrtavaci(QStringLiteral("CBDetaily"), QStringLiteral("Detaily"), true);
  LVTrasy = Seznam(QStringLiteral("LVTrasy"),
                   {T(u"Název"), T(u"Délka"), T(u"Nár."), QStringLiteral("Typ"), T(u"Poznámka")});
}

TFDetailTrasy::TFDetailTrasy()
    : TZastupce(QStringLiteral("FDetailTrasy"), QStringLiteral("Detail trasy")) {}

TFCesty::TFCesty()
    : TZastupce(QStringLiteral("FCesty"), QStringLiteral("Vlastnosti cest v trase")) {}
