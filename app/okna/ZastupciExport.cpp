#include "app/okna/ZastupciExport.h"

#include <QTreeWidget>

TFGeocaching* FGeocaching = nullptr;
TFGps* FGps = nullptr;
TFStopa* FStopa = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

TFGeocaching::TFGeocaching()
    : TZastupce(QStringLiteral("FGeocaching"), QStringLiteral("Geocaching")) {
  LVKese = Seznam(QStringLiteral("LVKese"), {T(u"Název"), QStringLiteral("Popis")});
}

TFGps::TFGps() : TZastupce(QStringLiteral("FGps"), T(u"GPS záznamy")) {
  LVTracks = Seznam(QStringLiteral("LVTracks"));
  LVRoutes = Seznam(QStringLiteral("LVRoutes"));
  LVWpts = Seznam(QStringLiteral("LVWpts"));
}

TFStopa::TFStopa()
    : TZastupce(QStringLiteral("FStopa"), QStringLiteral("Detail stopy nebo trasy")) {
  LVTrack = Seznam(QStringLiteral("LVTrack"));
}
