// The dialog's entry function and buttons: the options set up for the mode, the export run and
// its outcome reported, the colour panels and the GPX options.

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

#include "export/okna/ExportHtml.h"
#include "export/soubory/DenikExportu.h"
#include "komponenty/BarevnyPanel.h"
#include "model/Zprava.h"
#include "model/kresba/BarvaQt.h"
#include "model/trasa/Trasa.h"

namespace {

// The path columns "Délka úseku" to "Poznámka k cestě", which need every place listed.
constexpr int PrvniSloupecCesty = 8;
// Both bounds are included, which makes six columns counted from zero.
constexpr int PosledniSloupecCesty = 13;

// The panel's palette is the only store of the chosen colour: VolbyStranky and the colour dialog
// both read it from here.
TColor BarvaPanelu(const QWidget* panel) {
  return TColorZBarvy(panel->palette().color(QPalette::Window));
}

}  // namespace

void TFExportHtml::FormCreate() { CBRocniCas->hide(); }

// Images must fit the page area with 20 to spare: with an area of 800 a map of 900 is cut to 780,
// while one of 600 stays. Sizes are never enlarged. An empty image folder gets the default name.
// It runs on opening and again before an export, since the user may edit the fields in between.
void TFExportHtml::PravidloSirky() {
  const int nejvic = SESirkaPlochy->value() - 20;
  for (QSpinBox* sirka : {SESirkaMapy, SESirkaProfilu})
    if (sirka->value() > nejvic) sirka->setValue(nejvic);
  if (EAdresar->text().isEmpty()) EAdresar->setText(TVolbyHtml().Adresar);
}

void TFExportHtml::Zobraz(TTrasa* trasa, TOblast* oblast, TStat* stat, QTreeWidget* itinerar,
                          const TIkonyMist* ikonyItinerare, QTreeWidget* statistika,
                          const TIkonyMist* ikonyStatistiky, TDenikExportu* denik,
                          const TNastaveniKresby& kresba) {
  // With neither a route nor a diary there is nothing to export, and the dialog does not open.
  if (!trasa && !denik) return;
  uspech_ = false;
  trasa_ = trasa;
  oblast_ = oblast;
  stat_ = stat;
  itinerar_ = itinerar;
  ikonyItinerare_ = ikonyItinerare;
  statistika_ = statistika;
  ikonyStatistiky_ = ikonyStatistiky;
  denik_ = denik;
  kresba_ = kresba;

  // A diary's site always uses the named image folder; the user's choice comes back after.
  const bool stejnyNazev = RBStejnyNazev->isChecked();
  // Checking one radio button clears the other, which is why the earlier state was read first.
  if (denik) {
    RBStejnyNazev->setEnabled(false);
    RBDefinovanyNazev->setChecked(true);
  }
  PNazvyVyletu->setVisible(denik);
  // When unnamed places are left out, these columns are unticked and locked. Unlocking them later
  // does not bring the old ticks back.
  for (int i = PrvniSloupecCesty; i <= PosledniSloupecCesty && i < CLBItinerar->count(); ++i) {
    QListWidgetItem* polozka = CLBItinerar->item(i);
    if (!kresba.Nepojmenovane) polozka->setCheckState(Qt::Unchecked);
    polozka->setFlags(kresba.Nepojmenovane ? polozka->flags() | Qt::ItemIsEnabled
                                           : polozka->flags() & ~Qt::ItemIsEnabled);
  }
  PravidloSirky();
  // A diary brings an area with each loaded route, so the map stays available there. A single
  // route without an area has its map switched off.
  CBMapa->setEnabled(oblast || denik);
  if (!oblast && !denik) CBMapa->setChecked(false);
  if (denik) {
    // The title is the file name without its last four characters, so "leto.abc" gives "leto". The
    // minimum keeps a shorter name from being cut by more than its length.
    const QString nazev = QFileInfo(denik->NazevDeniku()).fileName();
    ETitulek->setText(nazev.isEmpty() ? QString()
                                      : nazev.chopped(std::min<qsizetype>(4, nazev.size())));
  } else {
    ETitulek->setText(trasa->Jmeno);
  }
  GBDenik->setVisible(denik);
  CBTrasa->setFocus();
  // Blocks until the dialog closes; the button handlers run inside this call and leave their
  // outcome in uspech_.
  exec();
  if (denik) {
    RBStejnyNazev->setEnabled(true);
    if (stejnyNazev) RBStejnyNazev->setChecked(true);
  }
  if (uspech_) FZprava.Zobraz(Texty.ExportUspesny, TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
  // The route and diary are only borrowed, so they are forgotten once the call ends.
  denik_ = nullptr;
  trasa_ = nullptr;
}

void TFExportHtml::BExportClick() {
  PravidloSirky();
  // The diary's site has no writer in this dialog: nothing to write in diary mode.
  if (denik_ || !trasa_) return;
  // A missing callback counts as a cancel, just like an empty name.
  const QString soubor = VyberSoubor ? VyberSoubor() : QString();
  if (soubor.isEmpty()) return;
  // Redraws the dialog at once, before the long export keeps the event loop from doing it.
  repaint();
  const QString titulek = ETitulek->text().isEmpty() ? trasa_->Jmeno : ETitulek->text();
  // ExportujTrasu has already named the failed files. The dialog stays open, so the user can
  // change the options and try again.
  if (!ExportujTrasu(soubor, titulek, QString())) return;
  // Set before accept, because Zobraz tests it as soon as exec returns.
  uspech_ = true;
  accept();
}

void TFExportHtml::BStornoClick() { reject(); }

// The panel is passed in, so the handler works for whichever panel was clicked. A cancelled choice
// leaves its colour alone.
void TFExportHtml::PBarvaPlochyClick(TBarevnyPanel* panel) {
  if (!VyberBarvu) return;
  if (const std::optional<TColor> barva = VyberBarvu(BarvaPanelu(panel)))
    panel->NastavBarvu(*barva);
}

void TFExportHtml::BGpxClick() {
  if (ProvedGpx) ProvedGpx();
}

// Returns a snapshot by value, so later changes in the controls do not reach a page already being
// written.
TVolbyHtml TFExportHtml::VolbyStranky() const {
  TVolbyHtml v;
  v.Trasa = CBTrasa->isChecked();
  v.Profil = CBProfil->isChecked();
  v.Itinerar = CBItinerar->isChecked();
  v.Gpx = CBGpx->isChecked();
  v.Mapa = CBMapa->isChecked();
  v.Statistika = CBStatistika->isChecked();
  v.NazevTrasy = CBNazevTrasy->isChecked();
  v.NazvyCasti = CBNazvyCasti->isChecked();
  v.SirkaProfilu = SESirkaProfilu->value();
  v.VyskaProfilu = SEVyskaProfilu->value();
  v.SirkaMapy = SESirkaMapy->value();
  v.VyskaMapy = SEVyskaMapy->value();
  v.Jpeg = RBJpeg->isChecked();
  v.Komprese = SEKomprese->value();
  v.StejnyNazev = RBStejnyNazev->isChecked();
  v.Adresar = EAdresar->text();
  for (std::size_t i = 0; i < 4; ++i) {
    v.Velikost[i] = SEVelikost[i]->value();
    v.Font[i] = EFont[i]->text();
    v.Barva[i] = BarvaPanelu(PBarva[i]);
  }
  v.BarvaPlochy = BarvaPanelu(PBarvaPlochy);
  v.BarvaOhraniceni = BarvaPanelu(PBarvaOhraniceni);
  v.BarvaPozadi = BarvaPanelu(PBarvaPozadi);
  v.BarvaTabulek = BarvaPanelu(PBarvaTabulek);
  v.BarvaHlavicek = BarvaPanelu(PBarvaHlavicek);
  v.Odkazy = BarvaPanelu(POdkazy);
  v.OdkazyVysvicene = BarvaPanelu(POdkazyVysvicene);
  v.OdkazyNavstivene = BarvaPanelu(POdkazyNavstivene);
  v.PevnaSirka = CBPevnaSirka->isChecked();
  v.SirkaPlochy = SESirkaPlochy->value();
  v.CentrovatPlochu = CBCentrovatPlochu->isChecked();
  v.CentrovatObsah = CBCentrovatObsah->isChecked();
  // One flag is added per row, ticked or not, so a flag's index equals its column number: row 8 is
  // flag 8.
  v.SloupceItinerare.clear();
  for (int i = 0; i < CLBItinerar->count(); ++i)
    v.SloupceItinerare += CLBItinerar->item(i)->checkState() == Qt::Checked;
  return v;
}
