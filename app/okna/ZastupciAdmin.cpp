#include "app/okna/ZastupciAdmin.h"

#include <QSpinBox>

TFAdmin* FAdmin = nullptr;
TFRozdeleni* FRozdeleni = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

TFAdmin::TFAdmin() : TZastupce(QStringLiteral("FAdmin"), QStringLiteral("Administrace mapy")) {
  LVUzly = Seznam(QStringLiteral("LVUzly"));
  LVHrany = Seznam(QStringLiteral("LVHrany"));
  LVEntity = Seznam(QStringLiteral("LVEntity"));
  LVOblasti = Seznam(QStringLiteral("LVOblasti"));
}

TFRozdeleni::TFRozdeleni()
    : TZastupce(QStringLiteral("FRozdeleni"), T(u"Rozdělení cesty místem")) {}
