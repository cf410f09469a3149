#pragma once
// The key filters of the dialogs' numeric fields, installed on a line edit.

class QLineEdit;

enum class TDruhPole { Desetinne, Cele };

// A decimal field takes digits, "," as "." and one "."; a whole-number field digits only;
// control characters pass both. Pasted text is not filtered.
void FiltrujKlavesy(QLineEdit* pole, TDruhPole druh);
