#pragma once
// The message texts that the windows show, in the chosen language; a "#" stands for the value
// put in when the message is shown. Each window's texts are read from its own section.

#include <QString>

#include "export/soubory/TextyExportHtml.h"
#include "export/okna/TextyExportu.h"
#include "diary/okna/TextyDeniku.h"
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

struct TTextyCesta {
  bool operator==(const TTextyCesta&) const = default;

  QString IDExistuje = QString::fromUtf16(u"Cesta s uvedeným ID je již v databázi.");
  QString IDNevyplneno = QString::fromUtf16(u"Je nutno vyplnit kolonku ID.");
  QString NezvolenaMista = QString::fromUtf16(u"Cesta nemá zvolena krajní místa.");
  QString StejnaMista = QString::fromUtf16(u"Cesta nemá správě zvolena krajní místa.");
  QString ChybnaDelka = QString::fromUtf16(u"Cesta má nepřípustnou délku.");
  QString ChybnyProfil = QString::fromUtf16(
      u"Cesta má chybně zadaný výškový profil. Body profilu musí být zadány vzestupně a žádná ze "
      u"vzdáleností nesmí přesáhnout délku cesty.");
  QString OdstranitBod = QString::fromUtf16(u"Opravdu odstranit bod(y)?");
  QString UpravCestuVarovani = QString::fromUtf16(
      u"Varování: byla změněna krajní místa cesty. Přejete si pokračovat, přestože se upravovaná "
      u"cesta nachází v trase #");
  QString MistoJeTZ =
      QString::fromUtf16(u"Turistická známka nemůže být použita jako krajní místo cesty.");
};

struct TTextyObjekt {
  bool operator==(const TTextyObjekt&) const = default;

  QString IDExistuje = QString::fromUtf16(u"Objekt s uvedeným ID je již v databázi.");
  QString IDNevyplneno = QString::fromUtf16(u"Je nutno vyplnit kolonku ID.");
  QString OdstranitBod = QString::fromUtf16(u"Opravdu odstranit bod?");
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
