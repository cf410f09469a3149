/*
 * Builds the settings window with its three lists and the sample text field; the global pointer
 * starts out null.
 */
#include "app/ZastupciNastaveni.h"

#include <QLineEdit>
#include <QListWidget>

TFNastOkno* FNastOkno = nullptr;

// The object name is FNast, unlike the global FNastOkno.
TFNastOkno::TFNastOkno() : TZastupce(QStringLiteral("FNast"), QString::fromUtf16(u"Nastavení")) {
  CLBItinerar = SeznamVoleb(QStringLiteral("CLBItinerar"));
  CLBTrasaTyp = SeznamVoleb(QStringLiteral("CLBTrasaTyp"));
  CLBTrasaZnaceniSport = SeznamVoleb(QStringLiteral("CLBTrasaZnaceniSport"));
  EMUkazkovyText = Pole(QStringLiteral("EMUkazkovyText"), QString::fromUtf16(u"Ukázkový text"));
}
