// The administration panel's tabs and bottom strip: which control sits where, its caption,
// hint and starting state.

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "admin/okna/Admin.h"
#include "komponenty/Komponenty.h"
#include "komponenty/Progress.h"

namespace {

// The captions are UTF-16 literals, so the Czech letters don't depend on the encoding of narrow
// strings.
QString T(const char16_t* text) { return QString::fromUtf16(text); }

// One column of a list: its heading and its starting width in pixels.
struct TSloupecPanelu {
  const char16_t* Titulek;
  int Sirka;
};

// A read-only report list of whole rows that shows its selection also without focus.
QTreeWidget* Seznam(const char* jmeno, std::initializer_list<TSloupecPanelu> sloupce,
                    bool viceRadku) {
  QStringList titulky;
  for (const auto& s : sloupce) titulky += T(s.Titulek);
  QTreeWidget* seznam = SeznamSloupcu(QString::fromLatin1(jmeno), titulky);
  seznam->setRootIsDecorated(false);
  seznam->setSelectionMode(viceRadku ? QAbstractItemView::ExtendedSelection
                                     : QAbstractItemView::SingleSelection);
  // The headings have to be clickable, as a click on one chooses the sort column.
  seznam->header()->setSectionsClickable(true);
  int i = 0;
  for (const auto& s : sloupce) seznam->setColumnWidth(i++, s.Sirka);
  // The inactive highlight colours are replaced by the active ones. Otherwise the selected row
  // could fade once focus moves to a filter or a button, though the buttons still act on it.
  QPalette paleta = seznam->palette();
  for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    paleta.setColor(QPalette::Inactive, role, paleta.color(QPalette::Active, role));
  seznam->setPalette(paleta);
  return seznam;
}

QPushButton* Tlacitko(const char16_t* text, const char* jmeno, bool povoleno = true) {
  auto* tlacitko = Pojmenuj(new QPushButton(T(text)), QString::fromLatin1(jmeno));
  tlacitko->setEnabled(povoleno);
  // In a dialog Qt lets Enter press an auto-default button. With that off, Enter typed in a filter
  // or a list does not set off a command by accident.
  tlacitko->setAutoDefault(false);
  return tlacitko;
}

// Shows only an icon, so the tooltip is what tells the user its purpose.
QToolButton* Rychle(const char16_t* napoveda, const char* jmeno, const char* znak, bool povoleno) {
  auto* tlacitko = Pojmenuj(new QToolButton, QString::fromLatin1(jmeno));
  tlacitko->setToolTip(T(napoveda));
  tlacitko->setIcon(IkonaZnaku(QString::fromLatin1(znak)));
  tlacitko->setEnabled(povoleno);
  return tlacitko;
}

QLineEdit* Filtr(const char* jmeno) {
  auto* pole = Pojmenuj(new QLineEdit, QString::fromLatin1(jmeno));
  pole->setClearButtonEnabled(false);
  return pole;
}

QLabel* Popisek(const char16_t* text, const char* jmeno) {
  return Pojmenuj(new QLabel(T(text)), QString::fromLatin1(jmeno));
}

// The stretch between the two groups takes the spare width and pushes them to opposite edges. With
// an empty left group the buttons line up on the right, with an empty right group on the left.
QHBoxLayout* Pruh(std::initializer_list<QWidget*> vlevo, std::initializer_list<QWidget*> vpravo) {
  auto* pruh = new QHBoxLayout;
  for (QWidget* w : vlevo) pruh->addWidget(w);
  pruh->addStretch(1);
  for (QWidget* w : vpravo) pruh->addWidget(w);
  return pruh;
}

// The list over its filter and clipboard buttons, and below them its commands: on one row with
// the filter the commands' captions would be cut at the panel's default width.
QWidget* Stranka(const char* jmeno, QTreeWidget* seznam, std::initializer_list<QWidget*> filtr,
                 std::initializer_list<QWidget*> prikazy) {
  auto* stranka = Pojmenuj(new QWidget, QString::fromLatin1(jmeno));
  auto* rozlozeni = new QVBoxLayout(stranka);
  // Only the list has a stretch factor, so it takes all the height gained when the window grows
  // and the two strips keep theirs.
  rozlozeni->addWidget(seznam, 1);
  rozlozeni->addLayout(Pruh(filtr, {}));
  rozlozeni->addLayout(Pruh({}, prikazy));
  return stranka;
}

}  // namespace

QWidget* TFAdmin::StrankaMist() {
  // The order of the columns is a contract: KlicMista picks its keys by position, with the height
  // at 4 and the photo count at 8, and the row's cells are written in the same order. A column
  // added in the middle shifts all that follow.
  LVUzly = Seznam("LVUzly",
                  {{u"Název", 130},
                   {u"ID", 40},
                   {u"Druh", 35},
                   {u"Důležitost", 60},
                   {u"Výška", 50},
                   {u"Šířka", 50},
                   {u"Délka", 50},
                   {u"Poznámka", 145},
                   {u"Fotky", 40},
                   {u"Texty", 40},
                   {u"Švy", 40},
                   {u"CV", 40}},
                  false);
  LFiltrNazvu1 = Popisek(u"Filtr názvu", "LFiltrNazvu1");
  EUzel = Filtr("EUzel");
  // Copying, editing and deleting need a selected place, so these buttons start disabled and
  // LVUzlySelectItem switches them. Pasting and creating work without a selection and start
  // enabled.
  BKopirujUzel = Rychle(u"Kopírovat místo do schránky", "BKopirujUzel", "C", false);
  BVlozUzel = Rychle(u"Vložit místo ze schránky", "BVlozUzel", "V", true);
  BNovyUzel = Tlacitko(u"Vytvořit", "BNovyUzel");
  BUpravUzel = Tlacitko(u"Upravit", "BUpravUzel", false);
  BSmazUzel = Tlacitko(u"Odstranit", "BSmazUzel", false);
  BAdminMedii = Tlacitko(u"Média", "BAdminMedii");
  BImportUzlu = Tlacitko(u"Import", "BImportUzlu");
  BImportSvu = Tlacitko(u"Import švů", "BImportSvu");
  BCVTZ = Tlacitko(u"CVTZ", "BCVTZ");
  // Hidden, yet still created and laid out with the others, so showing it later needs no change to
  // the page.
  BCVTZ->setVisible(false);
  return Stranka("TSMista", LVUzly, {LFiltrNazvu1, EUzel, BKopirujUzel, BVlozUzel},
                 {BNovyUzel, BUpravUzel, BSmazUzel, BAdminMedii, BImportUzlu, BImportSvu, BCVTZ});
}

QWidget* TFAdmin::StrankaCest() {
  // KlicCesty relies on these positions: Z1 at 5 and Z2 at 6 sort by the markings of the two
  // families, and the counts of profile and shape points are at 9 and 10. The icons go by position
  // too, from column 1 on.
  LVHrany = Seznam("LVHrany",
                   {{u"ID", 40},
                    {u"Místo A", 120},
                    {u"Místo B", 120},
                    {u"Délka", 50},
                    {u"Typ", 30},
                    {u"Z1", 30},
                    {u"Z2", 30},
                    {u"Označení", 60},
                    {u"Poznámka", 160},
                    {u"Profil", 40},
                    {u"Tvar", 40}},
                   false);
  LFilatrNazvu2 = Popisek(u"Filtr názvů", "LFilatrNazvu2");
  // A path has two ends, hence two filters; the list is filled from both texts at once.
  EUzel1 = Filtr("EUzel1");
  EUzel2 = Filtr("EUzel2");
  BKopirujHranu = Rychle(u"Kopírovat hranu do schránky", "BKopirujHranu", "C", false);
  BVlozHranu = Rychle(u"Vložit hranu ze schránky", "BVlozHranu", "V", true);
  BNovaHrana = Tlacitko(u"Vytvořit", "BNovaHrana");
  BUpravHranu = Tlacitko(u"Upravit", "BUpravHranu", false);
  BSmazHranu = Tlacitko(u"Odstranit", "BSmazHranu", false);
  // Splitting acts on a selected path, so it starts disabled together with editing and deleting.
  BRozdelit = Tlacitko(u"Rozdělit místem", "BRozdelit", false);
  BImportHran = Tlacitko(u"Import", "BImportHran");
  return Stranka("TSCesty", LVHrany, {LFilatrNazvu2, EUzel1, EUzel2, BKopirujHranu, BVlozHranu},
                 {BNovaHrana, BUpravHranu, BSmazHranu, BRozdelit, BImportHran});
}

QWidget* TFAdmin::StrankaObjektu() {
  // Several rows can be selected here because objects are deleted in bulk. Editing and copying
  // still need exactly one, which LVEntitySelectItem sees to.
  LVEntity = Seznam("LVEntity",
                    {{u"Nazev", 150},
                     {u"ID", 40},
                     {u"Typ", 100},
                     {u"Druh", 100},
                     {u"Tvar", 40},
                     {u"Poznámka", 290}},
                    true);
  LFiltrNazvu3 = Popisek(u"Filtr názvu", "LFiltrNazvu3");
  EObjekt = Filtr("EObjekt");
  BKopirujEntitu = Rychle(u"Kopírovat objekt do schránky", "BKopirujEntitu", "C", false);
  BVlozEntitu = Rychle(u"Vložit objekt ze schránky", "BVlozEntitu", "V", true);
  BNovaEntita = Tlacitko(u"Vytvořit", "BNovaEntita");
  BUpravEntitu = Tlacitko(u"Upravit", "BUpravEntitu", false);
  BSmazEntitu = Tlacitko(u"Odstranit", "BSmazEntitu", false);
  BImportEntit = Tlacitko(u"Hromadný import", "BImportEntit");
  return Stranka("TabSheet1", LVEntity, {LFiltrNazvu3, EObjekt, BKopirujEntitu, BVlozEntitu},
                 {BNovaEntita, BUpravEntitu, BSmazEntitu, BImportEntit});
}

QWidget* TFAdmin::StrankaOblasti() {
  // Several links can be selected for deletion, as with the objects. All three columns sort as
  // text, so their order matters only to VyplnRadekSpoje, which writes them.
  LVOblasti = Seznam(
      "LVOblasti", {{u"Mapa", 220}, {u"Pozice", 100}, {u"Ořezat liniové objekty na rozhraní", 170}},
      true);
  BNovaOblast = Tlacitko(u"Vytvořit", "BNovaOblast");
  BUpravOblast = Tlacitko(u"Upravit", "BUpravOblast", false);
  BSmazOblast = Tlacitko(u"Odstranit", "BSmazOblast", false);
  Panel17 = Pojmenuj(new QWidget, QStringLiteral("Panel17"));
  // This page has no filter, so it is put together by hand instead of through Stranka: the command
  // strip sits in its own widget, with no margins of its own, under the list.
  auto* pruh = Pruh({}, {BNovaOblast, BUpravOblast, BSmazOblast});
  pruh->setContentsMargins(0, 0, 0, 0);
  Panel17->setLayout(pruh);
  auto* stranka = Pojmenuj(new QWidget, QStringLiteral("TabSheet2"));
  auto* rozlozeni = new QVBoxLayout(stranka);
  rozlozeni->addWidget(LVOblasti, 1);
  rozlozeni->addWidget(Panel17);
  return stranka;
}

QWidget* TFAdmin::SpodniPruh() {
  // The ampersand makes the next letter the button's shortcut, here Alt+Z.
  BZavrit = Tlacitko(u"&Zavřít", "BZavrit");
  BitBtn2 = Tlacitko(u"Kontrola", "BitBtn2");
  // Never shown, but needed: copying and pasting pass their line through this edit.
  ESchranka = Pojmenuj(new QLineEdit, QStringLiteral("ESchranka"));
  ESchranka->setVisible(false);
  // Each entry holds the address of a member, and the loop below stores the new button through it.
  // A further tool of this kind takes a new member and one more entry here.
  const struct {
    QPushButton** tlacitko;
    const char* jmeno;
    const char16_t* text;
  } nastroje[] = {
      {&Button1, "Button1", u"Odstraň vše"}, {&Button2, "Button2", u"Nastav už"},
      {&Button3, "Button3", u"Nastav"},      {&Button4, "Button4", u"Ořízni"},
      {&Button5, "Button5", u"Přihrej"},     {&Button6, "Button6", u"Pozn -> Číslo"},
      {&Button7, "Button7", u"Posuň"},       {&Button8, "Button8", u"Rozšiř"},
      {&Button9, "Button9", u"Media fix"},
  };
  Panel2 = Pojmenuj(new QWidget, QStringLiteral("Panel2"));
  auto* pruh = new QHBoxLayout(Panel2);
  pruh->setContentsMargins(0, 0, 0, 0);
  for (const auto& n : nastroje) {
    *n.tlacitko = Tlacitko(n.text, n.jmeno);
    (*n.tlacitko)->setVisible(false);
    pruh->addWidget(*n.tlacitko);
  }
  Label1 = Popisek(u"Maska", "Label1");
  EMaska = Pojmenuj(new QLineEdit(T(u"Trasa č. #")), QStringLiteral("EMaska"));
  // The list's type is spelled out because a label and an edit have no common type the loop could
  // deduce from bare braces.
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, EMaska}) {
    w->setVisible(false);
    pruh->addWidget(w);
  }
  pruh->addWidget(ESchranka);
  // Hidden widgets take no room in a layout, so while the tools stay hidden the stretch leaves
  // only the check and close buttons, at the right edge.
  pruh->addStretch(1);
  pruh->addWidget(BitBtn2);
  pruh->addWidget(BZavrit);

  Progress = Pojmenuj(new TProgress, QStringLiteral("Progress"));
  PDolni = Pojmenuj(new QWidget, QStringLiteral("PDolni"));
  auto* dolni = new QHBoxLayout(PDolni);
  dolni->setContentsMargins(0, 0, 0, 0);
  dolni->addWidget(Progress);
  // The file dialog sits in no layout, so the panel is given as its parent and deletes it.
  // ExistingFile lets the user pick one file, which must exist.
  OD = Pojmenuj(new QFileDialog(this), QStringLiteral("OD"));
  OD->setFileMode(QFileDialog::ExistingFile);
  OD->setAcceptMode(QFileDialog::AcceptOpen);

  // The strip is returned without a parent, like the pages above, so the caller has to place it in
  // the panel, which then owns it.
  auto* spodek = new QWidget;
  auto* rozlozeni = new QVBoxLayout(spodek);
  rozlozeni->setContentsMargins(0, 0, 0, 0);
  rozlozeni->addWidget(Panel2);
  rozlozeni->addWidget(PDolni);
  return spodek;
}
