#pragma once
// Reading a language file: its location, and one reader per window for the texts it replaces.
// The readers fill plain data; the windows that own it apply it. The template writer writes the
// same keys back.

#include <QString>

#include "admin/okna/TextyCesty.h"
#include "admin/okna/TextyObjektu.h"
#include "admin/okna/TextyAdmin.h"
#include "app/jazyk/TextyOken.h"
#include "model/Zprava.h"
#include "nazvy/NazvyKonstant.h"
#include "platform/IniSoubor.h"
#include "route/okna/TextyTrasy.h"

inline const QString VychoziJazyk = QString::fromUtf16(u"Česky");

// False for a name that could lead out of the language folder: empty, or holding "/", "\", ":",
// ".." or control characters.
bool PlatnyJazyk(const QString& jazyk);
// The language folder + the name + ".ini"; an empty name means the default language, and a
// name that is not valid gives an empty path.
QString SouborJazyka(const QString& jazyk);
// The language's file, read once; a missing file, or a name that is not valid, reads as empty.
TIniSoubor OtevriJazyk(const QString& jazyk);

// A missing key gives the built-in text, a key with an empty value an empty text.
void NactiNazvy(const TIniSoubor& jazyk, TNazvyKonstant& nazvy);
void NactiTitulkyZprav(const TIniSoubor& jazyk, TFZprava& zprava);
void NactiTextyAdmin(const TIniSoubor& jazyk, TTextyAdmin& texty);
// Each window's message texts from the section named after the window.
void NactiTextyOkna(const TIniSoubor& jazyk, TTextyForm1& texty);
void NactiTextyOkna(const TIniSoubor& jazyk, TTextyMisto& texty);
void NactiTextyOkna(const TIniSoubor& jazyk, TTextyCesta& texty);
void NactiTextyOkna(const TIniSoubor& jazyk, TTextyObjekt& texty);
void NactiTextyOkna(const TIniSoubor& jazyk, TTextyTrasy& texty);
void NactiTextyOkna(const TIniSoubor& jazyk, TTextyMedia& texty);
void NactiTextyOkna(const TIniSoubor& jazyk, TTextyDenik& texty);
void NactiTextyOkna(const TIniSoubor& jazyk, TTextyServis& texty);
void NactiTextyOkna(const TIniSoubor& jazyk, TTextyVylet& texty);
void NactiTextyOkna(const TIniSoubor& jazyk, TTextyExportObr& texty);
void NactiTextyOkna(const TIniSoubor& jazyk, TTextyExportHtml& texty);
void NactiTextyOkna(const TIniSoubor& jazyk, TTextyExport& texty);
void NactiTextyOkna(const TIniSoubor& jazyk, TTextyNast& texty);
void NactiTextyOkna(const TIniSoubor& jazyk, TTextyProfilTvar& texty);
void NactiTextyOkna(const TIniSoubor& jazyk, TTextyRozdeleni& texty);

// The message texts of every window that has some, for the template writer; a window that is
// missing counts with its built-in texts.
struct TZpravyOken {
  const TTextyForm1* Form1 = nullptr;
  const TTextyMisto* Misto = nullptr;
  const TTextyAdmin* Admin = nullptr;
  const TTextyCesta* Cesta = nullptr;
  const TTextyObjekt* Objekt = nullptr;
  const TTextyTrasy* Trasa = nullptr;
  const TTextyMedia* Media = nullptr;
  const TTextyDenik* Denik = nullptr;
  const TTextyServis* Servis = nullptr;
  const TTextyVylet* Vylet = nullptr;
  const TTextyExportObr* ExportObr = nullptr;
  const TTextyExportHtml* ExportHtml = nullptr;
  const TTextyExport* Export = nullptr;
  const TTextyNast* Nast = nullptr;
  const TTextyProfilTvar* ProfilTvar = nullptr;
  const TFZprava* Zprava = nullptr;
  const TTextyRozdeleni* Rozdeleni = nullptr;
};

// Every message key the readers read, section "Form1" first and "FRozdeleni" last, replacing
// what the file holds; not "FDenik"/"FDenik", which the diary window's caption fills.
void ZapisZpravy(TIniSoubor& jazyk, const TZpravyOken& zpravy);
// The names of the 15 tables, each key only where the file lacks it, so that a translation
// stays.
void ZapisNazvy(TIniSoubor& jazyk, const TNazvyKonstant& nazvy);
