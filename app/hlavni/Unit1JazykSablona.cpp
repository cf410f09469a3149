// The language template: every key of a language file, written with the texts the program
// shows now, into a new file or over an older translation, whose lines it keeps.

#include <QLineEdit>

#include "admin/okna/Cesta.h"
#include "admin/okna/Detailprofilutvaru.h"
#include "admin/okna/Media.h"
#include "admin/okna/Misto.h"
#include "admin/okna/Objekt.h"
#include "admin/okna/Rozdeleni.h"
#include "app/hlavni/JazykOken.h"
#include "app/hlavni/Unit1.h"
#include "app/jazyk/NactiJazyk.h"
#include "app/okna/NastaveniOkno.h"
#include "diary/okna/Denik.h"
#include "diary/okna/Servis.h"
#include "diary/okna/Vylet.h"
#include "export/okna/Export.h"
#include "export/okna/ExportHtml.h"
#include "export/okna/Exportobr.h"
#include "komponenty/DialogUlozeni.h"
#include "komponenty/OknaProgramu.h"
#include "model/Slozky.h"
#include "model/Zprava.h"
#include "route/okna/Otevritrasu.h"

namespace {

// Collects the interface's present texts into an ini file: captions, the sample text, the names
// table and the message texts, with one Uloz at the end. MJazykClick drives it and SpustSDJazyk
// supplies the path. This helper gives the address of a window's Texty, or null for a window that
// does not exist, so that they can all go into one list.
template <class O>
auto TextyOkna(const O* okno) -> decltype(&okno->Texty) {
  return okno ? &okno->Texty : nullptr;
}

}  // namespace

// MJazykClick takes an empty result as no choice and writes nothing. The dialog is created once,
// owned by the window, and reused.
QString TForm1::SpustSDJazyk() {
  // No default extension: a name typed without ".ini" is used as typed.
  if (!SDJazyk) {
    SDJazyk = new TDialogUlozeni(this, QString(), QString::fromUtf8("Jazykové soubory (*.ini)"));
    SDJazyk->setObjectName(QStringLiteral("SDJazyk"));
  }
  // Set at each call, so a reused dialog starts from the same folder and name. SlozkaJazyku() has
  // to end with a separator, because the file name is appended to it directly.
  SDJazyk->setDirectory(SlozkaJazyku());
  SDJazyk->selectFile(SlozkaJazyku() + QStringLiteral("(Nový).ini"));
  return SDJazyk->Proved();
}

void TForm1::MJazykClick() {
  // VyberSouborJazyka, when set, replaces the dialog.
  const QString soubor = VyberSouborJazyka ? VyberSouborJazyka() : SpustSDJazyk();
  if (soubor.isEmpty()) return;
  TIniSoubor jazyk(soubor);
  QList<QWidget*> okna = Okna();
  if (okna.isEmpty()) okna = {this};
  for (const QWidget* okno : std::as_const(okna)) ZapisOkno(jazyk, okno, okno == this);

  const QString sekce = QStringLiteral("FNast"), klic = QStringLiteral("UkazkovyText");
  if (FNastOkno && !jazyk.ObsahujeKlic(sekce, klic))
    jazyk.ZapisText(sekce, klic, FNastOkno->EMUkazkovyText->text());
  ZapisNazvy(jazyk, NazvyKonstant);
  // Entries may be null. The order is the one in which NactiJazyk loads the texts; a window added
  // there belongs here too.
  ZapisZpravy(jazyk,
              {&Texty, TextyOkna(FMisto), &TextyAdmin, TextyOkna(FCesta), TextyOkna(FObjekt),
               TextyOkna(FTrasa), TextyOkna(FMedia), TextyOkna(FDenik), TextyOkna(FServis),
               TextyOkna(FVylet), TextyOkna(FExportObr), TextyOkna(FExportHtml), TextyOkna(FExport),
               TextyOkna(FNastOkno), TextyOkna(FProfilTvar), &FZprava, TextyOkna(FRozdeleni)});

  QString chyba;
  if (!jazyk.Uloz(chyba))
    FZprava.Zobraz(QString::fromUtf8("Jazykový soubor nebyl zapsán.\n") + chyba,
                   TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}
