#pragma once
// The message texts that the windows show, in the chosen language; a "#" stands for the value
// put in when the message is shown. Each window's texts are read from its own section.

#include <QString>

#include "export/soubory/TextyExportHtml.h"
#include "export/okna/TextyExportu.h"
#include "diary/okna/TextyDeniku.h"
#include "admin/okna/TextyMista.h"
#include "admin/okna/TextyRozdeleni.h"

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

struct TTextyNast {
  bool operator==(const TTextyNast&) const = default;

  QString Prednastavene = QString::fromUtf16(
      u"Veškeré Vaše nastavení bude zapomenuto. Přejete si skutečně nastavit implicitní "
      u"hodnoty?");
};

