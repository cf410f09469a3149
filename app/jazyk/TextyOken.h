#pragma once
// The message texts that the windows show, in the chosen language; a "#" stands for the value
// put in when the message is shown. Each window's texts are read from its own section.

#include <QString>

#include "export/soubory/TextyExportHtml.h"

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

struct TTextyMisto {
  bool operator==(const TTextyMisto&) const = default;

  QString IDExistuje = QString::fromUtf16(u"Místo s uvedeným ID je již v databázi.");
  QString IDNevyplneno = QString::fromUtf16(u"Je nutno vyplnit kolonku ID.");
  QString ChybnaVyska = QString::fromUtf16(
      u"Místo má nepřípustnou nadmořskou výšku. Zadajte ji v rozsahu od -1000 do 10000 m n.m.");
  QString ChybnaSirka = QString::fromUtf16(
      u"Místo má nepřípustnou zeměpisnou šířku. Zadajte ji v rozsahu od -90° do 90°.");
  QString ChybnaDelka = QString::fromUtf16(
      u"Místo má nepřípustnou zeměpisnou délku. Zadajte ji v rozsahu od -180° do 180°.");
  QString ChybnyNazev = QString::fromUtf16(
      u"Místo má nepřípustný název. Zadajte jej bez počátečních a koncových mezer.");
  QString ChybnyDruh =
      QString::fromUtf16(u"Místa tohoto druhu není možno do mapy 'ručně' přidávat.");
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

// The stored-routes window also takes its three captions and its inactive-filter text here.
struct TTextyMedia {
  bool operator==(const TTextyMedia&) const = default;

  QString OdstranitMedium = QString::fromUtf16(u"Přejete si skutečně odstranit toto médium?");
  QString NahraditMedium = QString::fromUtf16(u"Přejete si nahradit médium #?");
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
struct TTextyNast {
  bool operator==(const TTextyNast&) const = default;

  QString Prednastavene = QString::fromUtf16(
      u"Veškeré Vaše nastavení bude zapomenuto. Přejete si skutečně nastavit implicitní "
      u"hodnoty?");
};

// The point dialog's captions when it edits or adds a profile or shape point, and the captions
// of its two value fields in either use.
struct TTextyProfilTvar {
  bool operator==(const TTextyProfilTvar&) const = default;

  QString UpravaBoduProfilu = QString::fromUtf16(u"Úprava bodu profilu cesty");
  QString NovyBodProfilu = QString::fromUtf16(u"Nový bod profilu cesty");
  QString Vzdalenost = QString::fromUtf16(u"Vzdálenost (X)");
  QString Vyska = QString::fromUtf16(u"Nadmořská výška (Y)");
  QString UpravaBoduTvaru = QString::fromUtf16(u"Úprava bodu tvaru cesty");
  QString NovyBodTvaru = QString::fromUtf16(u"Nový bod tvaru cesty");
  QString Sirka = QString::fromUtf16(u"Zeměpisná šířka (Y)");
  QString Delka = QString::fromUtf16(u"Zeměpisná délka (X)");
};

struct TTextyRozdeleni {
  bool operator==(const TTextyRozdeleni&) const = default;

  QString DelkaCesty = QString::fromUtf16(u"Překročena délka cesty");
  QString NezadanaDelka = QString::fromUtf16(u"Nezadána délka cesty");
};
