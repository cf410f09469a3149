// The language file applied to every window in creation order, to the route tabs and the
// settings' sample text, to the names table and to each window's message texts.

#include <QLineEdit>
#include <QTabBar>

#include "admin/okna/Cesta.h"
#include "admin/okna/Detailprofilutvaru.h"
#include "admin/okna/Misto.h"
#include "admin/okna/Media.h"
#include "admin/okna/Objekt.h"
#include "admin/okna/Rozdeleni.h"
#include "app/hlavni/JazykOken.h"
#include "app/hlavni/Unit1.h"
#include "app/jazyk/NactiJazyk.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/okna/NastaveniOkno.h"
#include "admin/okna/Admin.h"
#include "diary/okna/Denik.h"
#include "diary/okna/Servis.h"
#include "diary/okna/Vylet.h"
#include "export/okna/ExportHtml.h"
#include "export/okna/Export.h"
#include "export/okna/Exportobr.h"
#include "komponenty/OknaProgramu.h"
#include "model/Zprava.h"
#include "route/okna/Otevritrasu.h"

namespace {

// Puts one language file over the running interface: captions window by window, then a few texts
// fetched by key, then the names table and the message texts. Windows are reached through pointers
// that may be null; this overload skips those and hands the Texty of the others to the overload
// that takes the texts themselves.
template <class O>
void NactiTextyOkna(const TIniSoubor& jazyk, O* okno) {
  if (okno) NactiTextyOkna(jazyk, okno->Texty);
}

}  // namespace

void TForm1::NactiJazyk() {
  // FNast may be null, and then VychoziJazyk picks the language.
  const TIniSoubor jazyk = OtevriJazyk(FNast ? FNast->ProstrediJazyk : VychoziJazyk);
  QList<QWidget*> okna = Okna();
  // When Okna() gives no windows, the main one is still translated.
  if (okna.isEmpty()) okna = {this};
  for (QWidget* okno : okna) PrelozOkno(jazyk, okno, okno == this);

  // A key with an empty value empties these.
  if (FNastOkno)
    FNastOkno->EMUkazkovyText->setText(jazyk.CtiText(QStringLiteral("FNast"),
                                                     QStringLiteral("UkazkovyText"),
                                                     FNastOkno->EMUkazkovyText->text()));
  // Tab captions have keys numbered from zero in the section named after this window: three tabs
  // read TSTrasa0 to TSTrasa2. The present caption is passed along as the default.
  for (int j = 0; j < TSTrasa->count(); ++j)
    TSTrasa->setTabText(
        j, jazyk.CtiText(objectName(), QStringLiteral("TSTrasa%1").arg(j), TSTrasa->tabText(j)));

  NactiNazvy(jazyk, NazvyKonstant);
  NactiTextyOkna(jazyk, Texty);
  NactiTextyOkna(jazyk, FMisto);
  NactiTextyAdmin(jazyk, TextyAdmin);
  NactiTextyOkna(jazyk, FCesta);
  NactiTextyOkna(jazyk, FObjekt);
  NactiTextyOkna(jazyk, FTrasa);
  NactiTextyOkna(jazyk, FMedia);
  NactiTextyOkna(jazyk, FDenik);
  NactiTextyOkna(jazyk, FServis);
  NactiTextyOkna(jazyk, FVylet);
  NactiTextyOkna(jazyk, FExportObr);
  NactiTextyOkna(jazyk, FExportHtml);
  NactiTextyOkna(jazyk, FExport);
  NactiTextyOkna(jazyk, FNastOkno);
  NactiTextyOkna(jazyk, FProfilTvar);
  NactiTitulkyZprav(jazyk, FZprava);
  NactiTextyOkna(jazyk, FRozdeleni);
}
