#pragma once
// Test helper: the modal dialogs a step opens, answered as they come up, outside the step.

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <functional>

// Runs the step; each modal dialog it opens is handed to odpoved and then cancelled unless
// odpoved closed it. Returns the dialogs' object names in the order they opened.
inline QStringList ObsluzOkna(const std::function<void()>& krok,
                              const std::function<void(QDialog&)>& odpoved = {}) {
  QStringList okna;
  QDialog* posledni = nullptr;
  QTimer hlidac;
  hlidac.setInterval(0);
  QObject::connect(&hlidac, &QTimer::timeout, [&] {
    auto* okno = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!okno || !okno->isVisible() || okno == posledni) return;
    posledni = okno;
    okna << okno->objectName();
    if (odpoved) odpoved(*okno);
    if (okno->isVisible()) okno->reject();
    posledni = nullptr;
  });
  hlidac.start();
  krok();
  return okna;
}

// Every dialog cancelled; pred looks at the area before each.
inline QStringList ZrusOkna(const std::function<void()>& krok,
                            const std::function<void()>& pred = {}) {
  return ObsluzOkna(krok, [&](QDialog&) {
    if (pred) pred();
  });
}
