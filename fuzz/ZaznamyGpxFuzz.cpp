// A GPX file read as the GPS window reads it: its tracks, routes and waypoints as records, each
// with its list row. A file is read whole, or up to where it ended early with a message saying
// so, or not at all; every row says what its record holds.

#include "export/soubory/ZaznamyGpx.h"
#include "fuzz/Vstup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  const QByteArray bajty(reinterpret_cast<const char*>(data), qsizetype(velikost));
  TZaznamyGpx zaznamy;
  QString chyba;
  if (!CtiZaznamyGpx(bajty, QStringLiteral("/gps/vstup.gpx"), zaznamy, chyba)) {
    if (!zaznamy.Stopy.empty() || !zaznamy.Body.empty() || chyba.isEmpty())
      Selhani(QStringLiteral("a file not read gave records or no message"));
    return 0;
  }
  if (!chyba.isEmpty() && zaznamy.Stopy.empty() && zaznamy.Body.empty())
    Selhani(QStringLiteral("a file that ended early was read with no records: ") + chyba);
  for (const TStopaGpxZeSouboru& s : zaznamy.Stopy)
    if (s.Radek.size() != 3 || s.Radek[0].isEmpty() ||
        s.Radek[1] != QString::number(s.Stopa->size()) || s.Radek[2] != u"vstup.gpx")
      Selhani(QStringLiteral("a track's row does not show it: ") + s.Radek.join(u'|'));
  for (const TBodGpxZeSouboru& b : zaznamy.Body)
    if (b.Radek.size() != 5 || b.Radek[0].isEmpty() || (b.Bod->ele == 0) != b.Radek[1].isEmpty())
      Selhani(QStringLiteral("a waypoint's row does not show it: ") + b.Radek.join(u'|'));
  return 0;
}
