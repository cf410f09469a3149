/*
 * Sets up the main window's title and size and loads the names, message captions and
 * administration texts from one language file.
 */
#include "app/Unit1.h"

#include "app/Konstanty.h"
#include "app/NactiJazyk.h"
#include "app/Nastaveni.h"
#include "model/Zprava.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(TitulekOkna());
  resize(1000, 700);
}

void TForm1::NactiJazyk() {
  // Until the settings object exists, the default language is used.
  const TIniSoubor jazyk = OtevriJazyk(FNast ? FNast->ProstrediJazyk : VychoziJazyk);
  NactiNazvy(jazyk, NazvyKonstant);
  NactiTitulkyZprav(jazyk, FZprava);
  NactiTextyAdmin(jazyk, TextyAdmin);
}
