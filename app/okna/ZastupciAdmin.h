#pragma once
// The administration's windows until their work is built: named, captioned and holding the
// controls and message texts that the language file and the window state reach.

#include "app/jazyk/TextyOken.h"
#include "app/okna/Zastupce.h"
#include "admin/okna/RezimEditoru.h"
#include "nazvy/NazvyKonstant.h"

class QComboBox;
class QSpinBox;
class QTreeWidget;
class TOblast;
class TStat;
class TUzel;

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

class TFMedia : public TZastupce {
 public:
  TFMedia();
  TTextyMedia Texty;
  // The picture and text lists.
  TRazeni RazeniObrazku;
  TRazeni RazeniTextu;
};

class TFSev : public TZastupce {
 public:
  TFSev();
};

class TFSpojenaOblast : public TZastupce {
 public:
  TFSpojenaOblast();
};

class TFDetailMedia : public TZastupce {
 public:
  TFDetailMedia();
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
extern TFMedia* FMedia;
extern TFSev* FSev;
extern TFSpojenaOblast* FSpojenaOblast;
extern TFDetailMedia* FDetailMedia;
extern TFKontrolor* FKontrolor;
extern TFImportObj* FImportObj;
extern TFMisto* FMisto;
extern TFRozdeleni* FRozdeleni;
extern TFImportCest* FImportCest;
