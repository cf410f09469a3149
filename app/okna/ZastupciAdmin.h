#pragma once
// The administration's windows until their work is built: named, captioned and holding the
// controls and message texts that the language file and the window state reach.

#include "app/jazyk/TextyOken.h"
#include "app/okna/Zastupce.h"
#include "nazvy/NazvyKonstant.h"

class QComboBox;
class QSpinBox;
class QTreeWidget;
class TEntita;
class THrana;
class TOblast;
class TStat;
class TUzel;
struct TIkonyMist;

// The editors' modes: 0 a new object, 1 edit, 2 view only.
enum TRezimEditoru : char { EditorNovy = 0, EditorUprava = 1, EditorProhlizeni = 2 };

class TFAdmin : public TZastupce {
 public:
  TFAdmin();
  QTreeWidget* LVUzly;
  QTreeWidget* LVHrany;
  QTreeWidget* LVEntity;
  QTreeWidget* LVOblasti;
  // The lists of places, paths and objects.
  TRazeni RazeniMist;
  TRazeni RazeniCest;
  TRazeni RazeniObjektu;
};

class TFKontrolor : public TZastupce {
 public:
  TFKontrolor();
  QTreeWidget* LVChyby;
  TRazeni RazeniChyb;
  QSpinBox* SEMaxSklon;
  QSpinBox* SEMinVyska;
  QSpinBox* SEMaxVyska;
  QSpinBox* SEMaxDelka;
};

class TFImportObj : public TZastupce {
 public:
  TFImportObj();
};

class TFMisto : public TZastupce {
 public:
  TFMisto();
  // True when an edit was confirmed; the editor is still to come and confirms nothing.
  bool Otevri(char rezim, TOblast* oblast, TUzel* uzel, TStat* stat, TNazvyKonstant nazvy);
  TTextyMisto Texty;
  QComboBox* CZapis;
  QWidget* PDesetiny;
  QWidget* PMinuty;
  QWidget* PVteriny;
};

class TFObjekt : public TZastupce {
 public:
  TFObjekt();
  bool Otevri(char rezim, TOblast* oblast, TStat* stat, TEntita* entita, TNazvyKonstant nazvy,
              const TIkonyMist* ikony);
  TTextyObjekt Texty;
};

class TFCesta : public TZastupce {
 public:
  TFCesta();
  bool Otevri(char rezim, TOblast* oblast, TStat* stat, THrana* hrana, TNazvyKonstant nazvy);
  TTextyCesta Texty;
  QSpinBox* SEKoeficientDelky;
};

class TFRozdeleni : public TZastupce {
 public:
  TFRozdeleni();
  TTextyRozdeleni Texty;
};

class TFImportCest : public TZastupce {
 public:
  TFImportCest();
  QSpinBox* SEKoeficientDelky;
};

extern TFAdmin* FAdmin;
extern TFKontrolor* FKontrolor;
extern TFImportObj* FImportObj;
extern TFMisto* FMisto;
extern TFObjekt* FObjekt;
extern TFCesta* FCesta;
extern TFRozdeleni* FRozdeleni;
extern TFImportCest* FImportCest;
