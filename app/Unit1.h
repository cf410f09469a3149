#pragma once
// The main window, owner of the shared model objects for the whole run.

#include <QMainWindow>

#include "app/NazvyKonstant.h"
#include "app/TextyAdmin.h"

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Applies the language of the settings ("Prostredi"/"Jazyk", the default one while there are
  // no settings) to the texts that the windows hold.
  void NactiJazyk();

  // Empty until the language file is read.
  TNazvyKonstant NazvyKonstant;
  // Held here for the administration panel, which asks with them when it deletes.
  TTextyAdmin TextyAdmin;
};

extern TForm1* Form1;
