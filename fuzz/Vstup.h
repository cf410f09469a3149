#pragma once
// What every fuzz target shares: a program folder of the process's own, and the one file per
// target through which each input reaches a reader that takes a file.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// A fresh temporary folder, in memory where the system allows, with empty "Oblasti" and "Jazyky"
// folders becomes the program folder, and the Czech locale the default one, as the program's
// users have it; removed when the process ends. Later calls do nothing.
void PripravSlozkuProgramu();

// Replaces the file's content by the input. A target reuses one file for all its inputs.
void ZapisVstup(const QString& soubor, const uint8_t* data, size_t velikost);

// The file's bytes; aborts the process when it cannot be read.
QByteArray ObsahSouboru(const QString& soubor);

// Stops the process with the message: the target itself could not be set up, which is no
// finding in the code it feeds.
[[noreturn]] void Selhani(const QString& zprava);
