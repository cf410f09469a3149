#pragma once
// The message texts that the windows show, in the chosen language; a "#" stands for the value
// put in when the message is shown. Each window's texts are read from its own section.

#include <QString>

#include "admin/okna/TextyMista.h"

struct TTextyForm1 {
  bool operator==(const TTextyForm1&) const = default;

  QString UlozitTrasu = QString::fromUtf16(u"Přejete si uložit trasu?");
  QString SpojeniNenalezeno = QString::fromUtf16(
      u"Hledaná trasa nebyla nalezena. Důvodem může být omezení vyhledávání na cesty určitého "
      u"typu (změňte Funkce/Nastavení.../Vyhledávání Trasy).");
  QString MistaVTrase = QString::fromUtf16(u"V trase nesmí být dvě stejná místa za sebou (#).");
  QString PrepsatOblast = QString::fromUtf16(u"Opravdu chcete přepsat stávající mapu?");
  QString UlozitOblast = QString::fromUtf16(u"Přejete si uložit mapu #?");
  QString ChybaTrasy = QString::fromUtf16(
      u"Otevřená trasa ukazuje na neexistující místa nebo cesty.\nOpravíte ji jednoduše tak, že "
      u"stisknete tlačítko 'Hledat', prohlédnete si, zda jste s vyhledanou trasou spokojeni a "
      u"poté trasu znovu uložíte.");
  QString ExportTrasyUspesny = QString::fromUtf16(u"Export trasy proběhl úspěšně.");
  QString OblastNenainstalovana = QString::fromUtf16(
      u"Mapu, ve které se nachází otevíraná trasa, nemáte nainstalovánu. Získat ji můžete z "
      u"webových stránek Jizdomapka.");
};

// FDenik is the caption the diary takes for a new, empty diary.
struct TTextyDenik {
  bool operator==(const TTextyDenik&) const = default;

  QString OblastOdstranena = QString::fromUtf16(u"Mapa svázaná s tímto výletem byla odstraněna");
  QString TrasaOdstranena = QString::fromUtf16(u"Trasa svázaná s tímto záznamem byla odstraněna");
  QString OdstranitVylet = QString::fromUtf16(u"Opravdu si přejete výlet z deníku odstranit?");
  QString NesvazanyVylet = QString::fromUtf16(u"Tento výlet není svázán s konkrétní trasou.");
  QString UlozitDenik = QString::fromUtf16(u"Deník byl upraven, mají se změny uložit?");
  QString OdstranitDenik =
      QString::fromUtf16(u"Opravdu si přejete odstranit tento deník a všechny výlety z něj?");
  QString ExportUspesny = QString::fromUtf16(u"Export deníku proběhl úspěšně.");
  QString FDenik = QString::fromUtf16(u"Deník");
};

struct TTextyServis {
  bool operator==(const TTextyServis&) const = default;

  QString OdstranitZaznam = QString::fromUtf16(u"Opravdu si přejete záznam ze servisu odstranit?");
  QString UlozitServis = QString::fromUtf16(u"Servis byl upraven, mají se změny uložit?");
  QString OdstranitServis =
      QString::fromUtf16(u"Opravdu si přejete odstranit tento servis a všechny záznamy z něj?");
};

struct TTextyVylet {
  bool operator==(const TTextyVylet&) const = default;

  QString ZvolteOblast = QString::fromUtf16(u"Zvolte prosím mapu, do které váš výlet spadá.");
  QString ZvolteTrasu = QString::fromUtf16(u"Zvolte prosím trasu, které se váš výlet týká.");
  QString ZvolteSoubor =
      QString::fromUtf16(u"Zvolte prosím soubor trasy, který se vášeho výletu týká.");
};

struct TTextyExportObr {
  bool operator==(const TTextyExportObr&) const = default;

  QString ExportUspesny = QString::fromUtf16(u"Export do obrázku proběhl úpěšně.");
};

struct TTextyExport {
  bool operator==(const TTextyExport&) const = default;

  QString ExportUspesny = QString::fromUtf16(u"Export proběhl úpěšně.");
};

// Beside the success message, the headings and link texts of the written pages.
struct TTextyExportHtml {
  bool operator==(const TTextyExportHtml&) const = default;

  QString ExportUspesny = QString::fromUtf16(u"Export do HTML proběhl úpěšně.");
  QString Mapa = QStringLiteral("Mapa");
  QString Itinerar = QString::fromUtf16(u"Itinerář");
  QString Statistika = QStringLiteral("Statistika");
  QString VyskovyProfil = QString::fromUtf16(u"Výškový profil");
  QString Gpx1 = QStringLiteral("Soubor GPX");
  QString Gpx2 = QString::fromUtf16(u"Soubor s popisem trasy ve formátu GPX můžete stáhnout");
};

struct TTextyNast {
  bool operator==(const TTextyNast&) const = default;

  QString Prednastavene = QString::fromUtf16(
      u"Veškeré Vaše nastavení bude zapomenuto. Přejete si skutečně nastavit implicitní "
      u"hodnoty?");
};

struct TTextyRozdeleni {
  bool operator==(const TTextyRozdeleni&) const = default;

  QString DelkaCesty = QString::fromUtf16(u"Překročena délka cesty");
  QString NezadanaDelka = QString::fromUtf16(u"Nezadána délka cesty");
};
