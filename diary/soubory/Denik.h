#pragma once
// The diary: its trips in the order of its file, then those added since; it owns them.

#include <QList>

#include "diary/soubory/Vylet.h"
#include "diary/soubory/ZaznamySouboru.h"
#include "model/ZakladniInfo.h"

class TDenik : public TZakladniInfo, public TZaznamySouboru<TVylet> {
 public:
  // One row per trip, in diary order.
  QList<TRadekSeznamu<TVylet>> VyplnSeznam() const;
};
