/*
 * Defines the diary statistics window, which has a caption but no controls.
 */
#include "app/okna/ZastupciDeniku.h"

TFStatistika* FStatistika = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

TFStatistika::TFStatistika() : TZastupce(QStringLiteral("FStatistika"), T(u"Statistika deníku")) {}
