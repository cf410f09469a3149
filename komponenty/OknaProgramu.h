#pragma once
// The program's windows in creation order, the main window first: the window table registers each
// as it creates it and removes it before deleting it, so any window can reach the main window or
// walk them all without knowing the main window's class.

#include <QList>

class QWidget;

QList<QWidget*> Okna();
// The first window created, or null while none exists.
QWidget* HlavniOkno();
void PridejOkno(QWidget* okno);
void OdeberOkno(QWidget* okno);
