#pragma once
// The stored-routes dialog's texts in the chosen language: its questions, its captions and the
// first entry of its place filter. A caption is followed by a blank and the area's name.

#include <QString>

struct TTextyTrasy {
  bool operator==(const TTextyTrasy&) const = default;

  QString OdstranitTrasu = QString::fromUtf16(u"Přejete si skutečně trasu odstranit?");
  QString PrepsatTrasu = QString::fromUtf16(u"Přejete si skutečně přepsat tuto trasu?");
  QString FormUlozitTrasu = QString::fromUtf16(u"Uložit trasu mapy");
  QString FormOtevritTrasu = QString::fromUtf16(u"Otevřít trasu mapy");
  QString FormZnaceneTrasy = QString::fromUtf16(u"Značené trasy mapy");
  QString FiltrNeniAktivni = QString::fromUtf16(u"(filtr není aktivní)");
};
