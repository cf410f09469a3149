#pragma once
// How the diary's windows make their components: captions from UTF-16 literals, named
// components, and the OK and Storno pair of a dialog that only records the confirmation.

#include <QString>
#include <utility>

class QDialog;
class QPushButton;
class QWidget;

inline QString T(const char16_t* text) { return QString::fromUtf16(text); }

template <class W>
W* Jmeno(W* w, const char* jmeno) {
  w->setObjectName(QString::fromLatin1(jmeno));
  return w;
}

// Moves the window so that it stands centred on the main window.
void NaStredHlavnihoOkna(QWidget* okno);

// "&OK", the default button, sets potvrzeno and closes; "&Storno" closes.
std::pair<QPushButton*, QPushButton*> OkStorno(QDialog* okno, bool& potvrzeno);
