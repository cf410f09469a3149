#pragma once
// The message texts of the diary window, the service log window and the trip dialog in the
// chosen language; a "#" stands for the value put in when the message is shown.

#include <QString>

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
  QString ChybnyNazev = QString::fromUtf16(
      u"Název „#“ nelze použít: nesmí být prázdný, obsahovat „/“ ani „\\“ a začínat tečkou.");
  QString PrepsatServis = QString::fromUtf16(u"Servis „#“ již existuje. Přejete si jej přepsat?");
  QString NelzeOdstranit = QString::fromUtf16(u"Servis „#“ nelze odstranit; zůstává otevřený.");
};

struct TTextyVylet {
  bool operator==(const TTextyVylet&) const = default;

  QString ZvolteOblast = QString::fromUtf16(u"Zvolte prosím mapu, do které váš výlet spadá.");
  QString ZvolteTrasu = QString::fromUtf16(u"Zvolte prosím trasu, které se váš výlet týká.");
  QString ZvolteSoubor =
      QString::fromUtf16(u"Zvolte prosím soubor trasy, který se vášeho výletu týká.");
};
