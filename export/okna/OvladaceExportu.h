#pragma once
// Controls the picture and XML export windows share: labelled size fields, their Export and
// Close buttons and the bottom panel with its progress bar.

#include <QString>

class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;
class TProgress;

QLabel* Popisek(const char* jmeno, const QString& text);
QSpinBox* Cislo(const char* jmeno, int od, int do_, int hodnota);
// "&Export...", the default button, and "&Zavřít".
void TlacitkaExportu(QPushButton*& exportovat, QPushButton*& zavrit);
// PDolni, 20 pixels high, filled by the progress bar.
QWidget* PanelPrubehu(TProgress*& prubeh);
