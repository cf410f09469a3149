#pragma once
// What the seam and area-link dialogs share: the area chooser filling an id field, and the
// check of their id fields before OK takes them.

#include <initializer_list>

class QLineEdit;
class TStat;

// Runs the area chooser over the catalogue's areas; a confirmed choice replaces the field's
// text with the chosen area's file base name, which for an installed area is its id.
void VyberOblast(TStat* stat, QLineEdit* pole);

// True when every field is empty or holds a whole number; else the first that does not is
// reported to the user and gets the focus.
bool JsouCelaCisla(std::initializer_list<QLineEdit*> pole);
