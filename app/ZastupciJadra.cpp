#include "app/ZastupciJadra.h"

#include <QCheckBox>
#include <QTreeWidget>

TFTrasa* FTrasa = nullptr;
TFDetailTrasy* FDetailTrasy = nullptr;
TFCesty* FCesty = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

TFTrasa::TFTrasa() : TZastupce(QStringLiteral("FTrasa"), {}) {
  CBDetaily = Zaskrtavaci(QStringLiteral("CBDetaily"), QStringLiteral("Detaily"), true);
  LVTrasy = Seznam(QStringLiteral("LVTrasy"),
                   {T(u"Název"), T(u"Délka"), T(u"Nár."), QStringLiteral("Typ"), T(u"Poznámka")});
}

TFDetailTrasy::TFDetailTrasy()
    : TZastupce(QStringLiteral("FDetailTrasy"), QStringLiteral("Detail trasy")) {}

TFCesty::TFCesty()
    : TZastupce(QStringLiteral("FCesty"), QStringLiteral("Vlastnosti cest v trase")) {}
