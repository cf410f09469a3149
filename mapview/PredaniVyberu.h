#pragma once
// What the point picker builds for the administration's editors and how it hands it over: the
// new path and new map object, held by the main window until an editor takes them, and the
// main window's steps that complete each picking.

#include <functional>
#include <memory>

#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Uzel.h"

// A member of the main window; the picker replaces what it holds when a new shape begins.
struct TNoveObjekty {
  std::unique_ptr<THrana> NovaCesta;
  std::unique_ptr<TEntita> NovyObjekt;
};

// Each step runs when the picking of its mode is complete or skipped; the main window's steps
// end the measurement and close the ruler window before they open an editor. A new place
// becomes the step's to keep. A step left empty is not run.
struct TPredaniVyberu {
  TNoveObjekty* Objekty = nullptr;  // null: paths and map objects cannot be picked
  std::function<void(std::unique_ptr<TUzel>)> DokonciNoveMisto;
  std::function<void(std::unique_ptr<TUzel>)> VlozMistoDoCesty;
  std::function<void()> DokonciNovouCestu;
  std::function<void()> DokonciNovyObjekt;
};
