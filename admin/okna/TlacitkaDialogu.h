#pragma once
// The bottom row of the administration's small dialogs: OK, the default button, and Storno at
// the right, below the dialog's content.

#include <QString>

class QDialog;
class QLayout;
class QPushButton;

struct TTlacitkaDialogu {
  QPushButton* BOK;
  QPushButton* BStorno;
};

// Lays the content out above the row; the buttons are named "BOK" and "BStorno".
TTlacitkaDialogu RozlozDialog(QDialog* okno, QLayout* obsah,
                              const QString& ok = QStringLiteral("&OK"),
                              const QString& storno = QStringLiteral("&Storno"));
