// The state of the further windows kept between runs: their fields and controls, walked once
// for reading and once for writing, and the sizes and column widths of eleven of them.

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <utility>

#include "admin/okna/Cesta.h"
#include "admin/okna/Detailprofilutvaru.h"
#include "admin/okna/Misto.h"
#include "admin/okna/Media.h"
#include "app/hlavni/PrechodStavu.h"
#include "app/hlavni/Unit1.h"
#include "admin/okna/ImportCest.h"
#include "admin/okna/Kontrolor.h"
#include "admin/okna/Admin.h"
#include "diary/okna/Statistika.h"
#include "diary/okna/Denik.h"
#include "diary/okna/Servis.h"
#include "export/okna/ExportHtml.h"
#include "export/okna/Export.h"
#include "export/okna/Exportgpx.h"
#include "export/okna/Exportobr.h"
#include "export/okna/Geocaching.h"
#include "export/okna/Gps.h"
#include "export/okna/Stopa.h"
#include "komponenty/Komponenty.h"
#include "mapview/okna/Pravitko.h"
#include "model/Slozky.h"
#include "model/Texty.h"
#include "platform/Registr.h"
#include "route/okna/Otevritrasu.h"

namespace {

// Moves the state of the other windows to and from the registry with one set of functions for both
// directions. NactiStavOken and UlozStavOken build a TPrechodStavu with the direction, and
// StavOken leads it through the windows that exist. Each function names its section first, as the
// keys after it belong there, and passes its values by reference: in reading they start as the
// default, in writing as the current state. Where the two directions differ, Zapis() of the
// traversal decides. Sizes and column widths follow in a second pass over OknaSRozmery.
QString S(const char* text) { return QString::fromLatin1(text); }

// One character per column in row order: columns 0 to 2 and 8 to 12 are on, 3 to 7 off. Used when
// nothing is stored.
const QString VychoziSloupceItinerare = QStringLiteral("1110000011111");

// The notation combo and its three panels, one shown for each index.
void Zapis(TPrechodStavu& p, QComboBox* zapis, QWidget* desetiny, QWidget* minuty,
           QWidget* vteriny) {
  qint32 index = zapis->currentIndex();
  p.Cele(S("Zapis"), index);
  if (p.Zapis()) return;
  // A stored index the combo does not have leaves the notation as it was.
  if (index >= 0 && index < zapis->count()) zapis->setCurrentIndex(index);
  // Read again from the combo, because a stored index out of range was not taken. With nothing
  // chosen it is -1 and all three panels are hidden.
  const int i = zapis->currentIndex();
  desetiny->setVisible(i == 0);
  minuty->setVisible(i == 1);
  vteriny->setVisible(i == 2);
}

// In reading, the name becomes that of an existing file or empty. "Novy.dnk" is tried as it
// stands, then in SlozkaDeniku(), and is dropped if neither exists.
void Denik(TPrechodStavu& p, TFDenik& denik) {
  p.Sekce(S("FDenik"));
  QString nazev = p.Zapis() ? denik.NazevDeniku : S("Novy.dnk");
  p.Text(S("NazevDeniku"), nazev);
  if (!p.Zapis()) {
    if (!nazev.isEmpty() && !QFileInfo::exists(nazev)) nazev = SlozkaDeniku() + nazev;
    denik.NazevDeniku = QFileInfo::exists(nazev) ? nazev : QString();
  }
  p.Razeni(S("VyletyRaditSloupec"), S("VyletyRaditVzestupne"), denik.RazeniVyletu);
  // The current height serves as the default in reading; a negative stored one is raised to 0.
  qint32 vyska = denik.PDolni->height();
  p.Cele(S("VyskaProfilu"), vyska);
  if (!p.Zapis()) denik.NastavVyskuPanelu(std::max(0, vyska));
}

// Unlike the diary's, this name is taken over without looking for the file.
void Servis(TPrechodStavu& p, TFServis& servis) {
  p.Sekce(S("FServis"));
  QString nazev = p.Zapis() ? servis.NazevServisu : S("Novy.svs");
  p.Text(S("NazevServisu"), nazev);
  servis.NazevServisu = nazev;
  p.Razeni(S("ZaznamyRaditSloupec"), S("ZaznamyRaditVzestupne"), servis.RazeniZaznamu);
}

void ExportObrazku(TPrechodStavu& p, TFExportObr& e) {
  p.Sekce(S("FExportObr"));
  p.Prepinac(S("Profil"), e.RBProfil, e.RBMapa);
  p.Cislo(S("Sirka"), e.SESirka);
  p.Cislo(S("Vyska"), e.SEVyska);
  p.Cislo(S("KompreseJpg"), e.SEKomprese);
}

void ExportXml(TPrechodStavu& p, TFExport& e) {
  p.Sekce(S("FExport"));
  p.Cislo(S("SirkaProfilu"), e.SESirkaProfilu);
  p.Cislo(S("VyskaProfilu"), e.SEVyskaProfilu);
  p.Cislo(S("SirkaMapy"), e.SESirkaMapy);
  p.Cislo(S("VyskaMapy"), e.SEVyskaMapy);
  p.Cislo(S("KompreseJpg"), e.SEKomprese);
}

// A check box or colour panel is stored under its name without the type prefix.
QString KlicJmena(const QObject* ovladac, int predpona) {
  // "EAdresar" with a prefix of 1 gives "Adresar". The key hangs on the control's object name, so
  // renaming the control loses the value stored for it.
  return ovladac->objectName().mid(predpona);
}

// Covers the options from od up to but not including az, and stops early if the list is shorter.
// The calls in ExportHtml, 0 to 8, 8 to 11 and 11 to 15, join without gap or overlap.
void Volby(TPrechodStavu& p, const TFExportHtml& e, int od, int az) {
  for (int i = od; i < az && i < e.Volby.size(); ++i)
    p.Zaskrtnuti(KlicJmena(e.Volby[i], 2), e.Volby[i]);
}

void SloupceItinerare(TPrechodStavu& p, QListWidget* seznam) {
  QString sloupce;
  // The text built here matters in writing; in reading the default replaces it before the registry
  // is asked.
  for (int i = 0; i < seznam->count(); ++i)
    sloupce += seznam->item(i)->checkState() == Qt::Checked ? u'1' : u'0';
  if (!p.Zapis()) sloupce = VychoziSloupceItinerare;
  p.Text(S("SloupceItinerare"), sloupce);
  if (p.Zapis()) return;
  // Stops at the shorter of the two: a stored text of 10 characters leaves the rows from 10 on as
  // they were. The rows must already be there, which FormActivate sees to before the settings are
  // loaded.
  for (int i = 0; i < seznam->count() && i < sloupce.size(); ++i)
    seznam->item(i)->setCheckState(sloupce[i] == u'1' ? Qt::Checked : Qt::Unchecked);
}

// The order of the colours matters in reading: panel 6 has to hold its colour before panels 9 and
// 11 take it as their default.
void ExportHtml(TPrechodStavu& p, TFExportHtml& e) {
  p.Sekce(S("FExportHtml"));
  for (QLineEdit* pole : e.EFont) p.Pole(KlicJmena(pole, 1), pole);
  p.Cislo(S("KompreseJpg"), e.SEKomprese);
  // The keys count from 1, so the first size is "Velikost1".
  for (int i = 0; i < int(e.SEVelikost.size()); ++i)
    p.Cislo(S("Velikost%1").arg(i + 1), e.SEVelikost[std::size_t(i)]);
  p.Cislo(S("SirkaProfilu"), e.SESirkaProfilu);
  p.Cislo(S("VyskaProfilu"), e.SEVyskaProfilu);
  p.Cislo(S("SirkaMapy"), e.SESirkaMapy);
  p.Cislo(S("VyskaMapy"), e.SEVyskaMapy);
  Volby(p, e, 0, 8);
  p.Prepinac(S("Jpeg"), e.RBJpeg, e.RBBmp);
  p.Prepinac(S("StejnyNazev"), e.RBStejnyNazev, e.RBDefinovanyNazev);
  p.Pole(S("Adresar"), e.EAdresar);
  for (int i = 0; i < 4; ++i) p.Barva(KlicJmena(e.Barvy[i], 1), e.Barvy[i]);
  // Pairs of a panel's index and the colour it gets when none is stored.
  const std::pair<int, TColor> pevne[] = {{4, BarvaRGB(188, 235, 248)},
                                          {5, 0},
                                          {6, BarvaRGB(6, 102, 130)},
                                          {7, BarvaRGB(241, 252, 255)},
                                          {8, BarvaRGB(76, 203, 232)}};
  for (const auto& [i, vychozi] : pevne) p.Barva(KlicJmena(e.Barvy[i], 1), e.Barvy[i], vychozi);
  // The links take the background colour unless they were given their own.
  const TColor pozadi = BarvaPanelu(e.Barvy[6]);
  // Taken after the loop above; read any earlier, panel 6 would still show its former colour. With
  // nothing stored, the links get BarvaRGB(6, 102, 130).
  p.Barva(KlicJmena(e.Barvy[9], 1), e.Barvy[9], pozadi);
  p.Barva(KlicJmena(e.Barvy[10], 1), e.Barvy[10], 0);
  p.Barva(KlicJmena(e.Barvy[11], 1), e.Barvy[11], pozadi);
  Volby(p, e, 8, 11);
  p.Cislo(S("SirkaPlochy"), e.SESirkaPlochy);
  Volby(p, e, 11, 15);
  SloupceItinerare(p, e.CLBItinerar);
}

void Administrace(TPrechodStavu& p, TFAdmin& a) {
  p.Sekce(S("FAdmin"));
  // A sort order takes two keys, the column and the direction. Their names begin with the list's
  // own word, since three lists share this section.
  p.Razeni(S("MistaRaditSloupec"), S("MistaRaditVzestupne"), a.RazeniMist);
  p.Razeni(S("CestyRaditSloupec"), S("CestyRaditVzestupne"), a.RazeniCest);
  p.Razeni(S("ObjektyRaditSloupec"), S("ObjektyRaditVzestupne"), a.RazeniObjektu);
}

void Media(TPrechodStavu& p, TFMedia& m) {
  p.Sekce(S("FMedia"));
  p.Razeni(S("ObrRaditSloupec"), S("ObrRaditVzestupne"), m.RazeniObrazku);
  p.Razeni(S("TextyRaditSloupec"), S("TextyRaditVzestupne"), m.RazeniTextu);
}

void Kontrolor(TPrechodStavu& p, TFKontrolor& k) {
  p.Sekce(S("FKontrolor"));
  p.Razeni(S("ChybyRaditSloupec"), S("ChybyRaditVzestupne"), k.RazeniChyb);
  p.Cislo(S("MaxSklon"), k.SEMaxSklon);
  p.Cislo(S("MinVyska"), k.SEMinVyska);
  p.Cislo(S("MaxVyska"), k.SEMaxVyska);
  p.Cislo(S("MaxDelka"), k.SEMaxDelka);
}

void Gps(TPrechodStavu& p, TFGps& g) {
  p.Sekce(S("FGps"));
  p.Razeni(S("WptsRaditSloupec"), S("WptsRaditVzestupne"), g.RazeniWpts);
  p.Razeni(S("RoutesRaditSloupec"), S("RoutesRaditVzestupne"), g.RazeniRoutes);
  p.Razeni(S("TracksRaditSloupec"), S("TracksRaditVzestupne"), g.RazeniTracks);
}

// Two windows share this, each under its own section. Without a stored value the field is given 0,
// which the spin box raises to its minimum if that is higher.
void KoeficientDelky(TPrechodStavu& p, const QString& sekce, QSpinBox* pole) {
  p.Sekce(sekce);
  qint32 koeficient = p.Zapis() ? pole->value() : 0;
  p.Cele(S("KoeficientDelky"), koeficient);
  if (!p.Zapis()) pole->setValue(koeficient);
}

void ExportGpx(TPrechodStavu& p, TFExportGPX& e) {
  p.Sekce(S("FExportGPX"));
  p.Cele(S("CoExportovat"), e.CoExportovat);
  // A copy of the flags as bytes. Turned into text, it is what gets written, and in reading it is
  // the default, so with nothing stored the flags stay as they are.
  QByteArray bity(reinterpret_cast<const char*>(e.KamExportovat.data()),
                  qsizetype(e.KamExportovat.size()));
  QString text = BityNaText(bity);
  p.Text(S("KamExportovat"), text);
  if (p.Zapis()) return;
  // A text longer than KamExportovat is cut to its length before it is converted back. One that
  // gives fewer bytes leaves the remaining flags untouched.
  bity = TextNaBity(text.left(qsizetype(e.KamExportovat.size())));
  for (int i = 0; i < bity.size(); ++i) e.KamExportovat[std::size_t(i)] = quint8(bity[i]);
}

// Each window's part of the state, in the order it is read.
void StavOken(TPrechodStavu& p) {
  // A window that does not exist is passed over in both directions, so saving leaves its stored
  // values as they were.
  if (FDenik) Denik(p, *FDenik);
  if (FServis) Servis(p, *FServis);
  if (FExportObr) ExportObrazku(p, *FExportObr);
  if (FExport) ExportXml(p, *FExport);
  if (FExportHtml) ExportHtml(p, *FExportHtml);
  if (FAdmin) Administrace(p, *FAdmin);
  if (FMedia) Media(p, *FMedia);
  if (FKontrolor) Kontrolor(p, *FKontrolor);
  if (FGeocaching) {
    p.Sekce(S("FGeocaching"));
    p.Razeni(S("KeseRaditSloupec"), S("KeseRaditVzestupne"), FGeocaching->RazeniKesi);
  }
  if (FGps) Gps(p, *FGps);
  // The same notation controls occur in this window and in FProfilTvar; the section set before the
  // call keeps the two choices apart.
  if (FMisto) {
    p.Sekce(S("FMisto"));
    Zapis(p, FMisto->CZapis, FMisto->PDesetiny, FMisto->PMinuty, FMisto->PVteriny);
  }
  if (FCesta) KoeficientDelky(p, S("FCesta"), FCesta->SEKoeficientDelky);
  if (FImportCest) KoeficientDelky(p, S("FImportCest"), FImportCest->SEKoeficientDelky);
  if (FExportGPX) ExportGpx(p, *FExportGPX);
  if (FProfilTvar) {
    p.Sekce(S("FProfilTvar"));
    Zapis(p, FProfilTvar->CZapis, FProfilTvar->PDesetiny, FProfilTvar->PMinuty,
          FProfilTvar->PVteriny);
  }
}

// The windows whose size is kept, without those that do not exist. FTrasa appears here for its
// size alone; the rest of its state goes through its own NactiStav and UlozStav.
QList<QWidget*> OknaSRozmery() {
  QList<QWidget*> okna;
  for (QWidget* okno :
       std::initializer_list<QWidget*>{FAdmin, FDenik, FStatistika, FExportObr, FKontrolor, FTrasa,
                                       FGeocaching, FPravitko, FServis, FGps, FStopa})
    if (okno) okna += okno;
  return okna;
}

// The list views of a window whose column widths are kept.
QList<QTreeWidget*> SeznamySloupcu(const QWidget* okno) {
  QList<QTreeWidget*> seznamy;
  // Finds lists at any depth inside the window, such as those on nested panels, and leaves out the
  // ones tagged TagBezPrekladu.
  for (QTreeWidget* seznam : okno->findChildren<QTreeWidget*>())
    if (Tag(seznam) != TagBezPrekladu) seznamy += seznam;
  return seznamy;
}

// Column 2 of a list named "LVItinerar" is kept as "LVItinerar2". The key follows the column's
// number, so inserting a column shifts the stored widths to their neighbours.
QString KlicSloupce(const QTreeWidget* seznam, int sloupec) {
  return seznam->objectName() + QString::number(sloupec);
}

// The keys of a window's width and height in its section. The picture export keeps the picture's
// size under "Sirka" and "Vyska", so its own size has keys of their own.
std::pair<QString, QString> KliceRozmeru(const QWidget* okno) {
  if (okno == FExportObr) return {S("SirkaOkna"), S("VyskaOkna")};
  return {S("Sirka"), S("Vyska")};
}

}  // namespace

void TForm1::NactiStavOken(TRegistr& registr) {
  TPrechodStavu prechod(registr, false);
  StavOken(prechod);
  for (QWidget* okno : OknaSRozmery()) NactiRozmeryOkna(registr, okno);
}

void TForm1::UlozStavOken(TRegistr& registr) {
  TPrechodStavu prechod(registr, true);
  StavOken(prechod);
  for (QWidget* okno : OknaSRozmery()) UlozRozmeryOkna(registr, okno);
}

// The section is the window's object name. Whatever is not stored keeps the window's present
// value, as that is passed as the default.
void TForm1::NactiRozmeryOkna(const TRegistr& registr, QWidget* okno) {
  const QString sekce = okno->objectName();
  const auto [sirka, vyska] = KliceRozmeru(okno);
  // The size is set before the state, so a maximised window has its normal size to return to.
  okno->resize(registr.CtiCele(sekce, sirka, okno->width()),
               registr.CtiCele(sekce, vyska, okno->height()));
  const bool maximalizovano = registr.CtiBool(sekce, S("Maximalizovano"), false);
  // Changes the maximised flag alone; the other window states stay.
  okno->setWindowState(maximalizovano ? okno->windowState() | Qt::WindowMaximized
                                      : okno->windowState() & ~Qt::WindowMaximized);
  for (QTreeWidget* seznam : SeznamySloupcu(okno))
    for (int j = 0; j < seznam->columnCount(); ++j)
      NastavSirkuSloupce(seznam, j,
                         registr.CtiCele(sekce, KlicSloupce(seznam, j), SirkaSloupce(seznam, j)));
}

// Writes under the keys that NactiRozmeryOkna reads, so the two must change together.
void TForm1::UlozRozmeryOkna(TRegistr& registr, const QWidget* okno) {
  const QString sekce = okno->objectName();
  const bool maximalizovano = okno->isMaximized();
  // A maximised window keeps the size stored before it was maximised.
  if (!maximalizovano) {
    const auto [sirka, vyska] = KliceRozmeru(okno);
    registr.ZapisCele(sekce, sirka, okno->width());
    registr.ZapisCele(sekce, vyska, okno->height());
  }
  registr.ZapisBool(sekce, S("Maximalizovano"), maximalizovano);
  // Column widths are written for a maximised window too, unlike its size.
  for (const QTreeWidget* seznam : SeznamySloupcu(okno))
    for (int j = 0; j < seznam->columnCount(); ++j)
      registr.ZapisCele(sekce, KlicSloupce(seznam, j), SirkaSloupce(seznam, j));
}
