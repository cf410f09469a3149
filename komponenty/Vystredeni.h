#pragma once
// Dialogs open over the main window, wherever it stands, rather than in the middle of the screen.

class QWidget;

// The window's centre moved onto the main window's, before it is shown; nothing while the main
// window is hidden or is the window itself.
void VystredNaHlavnimOkne(QWidget& okno);
