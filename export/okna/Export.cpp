/*
 * Runs a modal form that draws a route's profile and map and writes them, with the XML document
 * and the media, into one folder. Proved stores the inputs and blocks in exec(); BExportClick
 * picks the work by Rezim and closes the form only on success. ExportujXml has both pictures drawn
 * into the shared Image, so the profile is saved before the map replaces it. The result goes back
 * through Uspech, which Proved resets before a showing.
 */
#include "export/okna/Export.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "export/okna/OvladaceExportu.h"
#include "export/soubory/ExportXml.h"
#include "export/tisk/ObrazyTrasy.h"
#include "export/tisk/UlozeniObrazku.h"
#include "komponenty/DialogUlozeni.h"
#include "komponenty/OknaProgramu.h"
#include "komponenty/Progress.h"
#include "model/Data.h"
#include "model/ZapisSouboru.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"

TFExport* FExport = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

TFExport::TFExport(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FExport"));
  setWindowTitle(QStringLiteral("Export"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  Label1 = Popisek("Label1", QStringLiteral("Profil"));
  LSirkaProfilu = Popisek("LSirkaProfilu", T(u"Šířka"));
  SESirkaProfilu = Cislo("SESirkaProfilu", 100, 10000, 750);
  LPixelu1 = Popisek("LPixelu1", T(u"pixelů"));
  LVyskaProfilu = Popisek("LVyskaProfilu", T(u"Výška"));
  SEVyskaProfilu = Cislo("SEVyskaProfilu", 100, 10000, 250);
  LPixelu2 = Popisek("LPixelu2", T(u"pixelů"));
  Label2 = Popisek("Label2", QStringLiteral("Mapa"));
  LSirkaMapy = Popisek("LSirkaMapy", T(u"Šířka"));
  SESirkaMapy = Cislo("SESirkaMapy", 100, 10000, 750);
  LPixelu3 = Popisek("LPixelu3", T(u"pixelů"));
  LVyskaMapy = Popisek("LVyskaMapy", T(u"Výška"));
  SEVyskaMapy = Cislo("SEVyskaMapy", 100, 10000, 500);
  LPixelu4 = Popisek("LPixelu4", T(u"pixelů"));
  Label3 = Popisek("Label3", QStringLiteral("Kvalita JPG"));
  SEKomprese = Cislo("SEKomprese", 1, 100, 80);
  LProcent = Popisek("LProcent", QStringLiteral("%"));
  TlacitkaExportu(BExport, BStorno);
  PDolni = PanelPrubehu(Progress);

  auto* mrizka = new QGridLayout;
  // A row's position in this list is its grid row and a widget's position in the row is its
  // column, so a section heading stands alone in column 0.
  const std::initializer_list<std::initializer_list<QWidget*>> radky = {
      {Label1},
      {LSirkaProfilu, SESirkaProfilu, LPixelu1},
      {LVyskaProfilu, SEVyskaProfilu, LPixelu2},
      {Label2},
      {LSirkaMapy, SESirkaMapy, LPixelu3},
      {LVyskaMapy, SEVyskaMapy, LPixelu4},
      {Label3, SEKomprese, LProcent}};
  int r = 0;
  for (const auto& radek : radky) {
    int k = 0;
    for (QWidget* w : radek) mrizka->addWidget(w, r, k++);
    ++r;
  }
  auto* tlacitka = new QVBoxLayout;
  tlacitka->addWidget(BExport);
  tlacitka->addWidget(BStorno);
  tlacitka->addStretch();
  auto* horni = new QHBoxLayout;
  horni->setContentsMargins(8, 4, 8, 4);
  horni->addLayout(mrizka);
  horni->addStretch();
  horni->addLayout(tlacitka);
  auto* okno = new QVBoxLayout(this);
  okno->setContentsMargins(0, 0, 0, 0);
  okno->setSpacing(0);
  okno->addLayout(horni, 1);
  okno->addWidget(PDolni);
  setFixedSize(290, 190);

  connect(BExport, &QPushButton::clicked, this, &TFExport::BExportClick);
  connect(BStorno, &QPushButton::clicked, this, &TFExport::BStornoClick);
  SDXml = [this] {
    return VyberSouborKUlozeni(this, T(u"Export trasy do XML"), T(u"Dokument XML (*.xml)"));
  };
}

bool TFExport::Proved(TTrasa* trasa, TOblast* oblast, TStat* stat, const TIkonyMist* ikony,
                      const QList<QStringList>& statistika, TNazvyKonstant nazvy, quint8 rezim,
                      TDenikOnLine* denik, const TZobrazeniMapy& mapa,
                      const TNastaveniProfilu& profil) {
  // trasa, oblast, stat and ikony are kept as bare pointers, so they must live until exec()
  // returns. The form can be shown again, as each call replaces the stored inputs.
  trasa_ = trasa;
  oblast_ = oblast;
  stat_ = stat;
  ikony_ = ikony;
  statistika_ = statistika;
  nazvy_ = std::move(nazvy);
  Rezim = rezim;
  Denik = denik;
  mapa_ = mapa;
  profil_ = profil;
  Uspech = false;
  // Centres the form on the main window. With that window's centre at (800, 450) and the form 290
  // by 190, rect().center() is (144, 94), so the form's corner goes to (656, 356).
  if (const QWidget* hlavni = HlavniOkno(); hlavni && hlavni != this)
    move(hlavni->frameGeometry().center() - rect().center());
  exec();
  if (Uspech) FZprava.Zobraz(Texty.ExportUspesny, TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
  return Uspech;
}

// A cancelled file choice returns with the form still open, and so does a failure after its
// message, so the sizes can be changed and the export tried again. The diary mode asks for no
// file.
void TFExport::BExportClick() {
  QString chyba;
  bool hotovo = false;
  if (Rezim == RezimDenik) {
    hotovo = NahrajDenik(chyba);
  } else {
    if (!trasa_) return;
    const QString soubor = SDXml();
    if (soubor.isEmpty()) return;
    hotovo = ExportujXml(soubor, chyba);
  }
  if (!hotovo) {
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return;
  }
  Uspech = true;
  accept();
}

void TFExport::BStornoClick() { reject(); }

// Image is replaced on each call, so the previous drawing is lost unless it has been saved.
bool TFExport::PripravObrazek(const QSpinBox* sirka, const QSpinBox* vyska) {
  Image = NovyObrazek(sirka->value(), vyska->value());
  return !Image.isNull();
}

// The :: calls the free drawing function; without it the name would find this method instead.
bool TFExport::VykresliProfil(int podil) {
  if (!trasa_ || !PripravObrazek(SESirkaProfilu, SEVyskaProfilu)) return false;
  ::VykresliProfil(Image, *trasa_, ikony_, profil_, Progress, podil);
  return true;
}

bool TFExport::VykresliMapu(int podil) {
  if (!trasa_ || !oblast_ || !PripravObrazek(SESirkaMapy, SEVyskaMapy)) return false;
  ::VykresliMapu(Image, *trasa_, oblast_, stat_, ikony_, mapa_, Progress, podil);
  return true;
}

bool TFExport::UlozJpeg(const QString& soubor, const QImage& obraz, bool prepsat, QString& chyba) {
  // An existing file that must stay counts as success: nothing is written and chyba is untouched.
  if (!prepsat && QFileInfo::exists(soubor)) return true;
  return ::UlozJpeg(obraz, soubor, SEKomprese->value(), chyba);
}

bool TFExport::ExportujXml(const QString& soubor, QString& chyba) {
  // For vylety/Sumava.XML the base is Sumava and the document keeps its name; for vylety/Sumava.v2
  // the base is Sumava.v2 and the document becomes Sumava.v2.xml.
  const QFileInfo info(soubor);
  const QString slozka = info.path() + u'/';
  QString zaklad = info.fileName();
  QString dokument = soubor;
  if (soubor.toLower().endsWith(QStringLiteral(".xml")))
    zaklad.chop(4);
  else
    dokument += QStringLiteral(".xml");

  QStringList nezapsane;
  // Failures are gathered, not returned at once, so one bad file does not stop the others. proc
  // comes by reference because the writing call in the first argument fills it; a copy might be
  // taken before that.
  const auto zapis = [&](bool zapsano, const QString& proc) {
    if (!zapsano) nezapsane << proc;
  };
  const auto obrazek = [&](bool nakresleno, const QString& jmeno) {
    QString proc;
    const QString cesta = slozka + zaklad + jmeno;
    if (!nakresleno)
      zapis(false, QString::fromUtf8("%1: obrázek se nepodařilo nakreslit").arg(cesta));
    else
      zapis(UlozJpeg(cesta, Image, true, proc), proc);
  };
  obrazek(VykresliProfil(50), QStringLiteral("-profil.jpg"));
  obrazek(VykresliMapu(50), QStringLiteral("-mapa.jpg"));
  QString proc;
  zapis(UlozCele(dokument, DokumentXml(*trasa_, nazvy_, statistika_, zaklad), proc), proc);
  const QByteArray* blob = oblast_ ? oblast_->Data.get() : nullptr;
  for (const TData* d : MediaTrasy(*trasa_)) {
    // The name is joined to the folder, so one holding a path could land elsewhere; such media is
    // reported and skipped.
    if (!HolyNazevSouboru(d->Soubor)) {
      zapis(false, QString::fromUtf8("%1: název souboru média není holý název").arg(d->Soubor));
    } else if (blob) {
      zapis(d->UlozDoSouboru(slozka + d->Soubor, blob, proc), proc);
    }
  }
  Progress->Nastav(0);
  chyba = nezapsane.join(u'\n');
  return nezapsane.isEmpty();
}
