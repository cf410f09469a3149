/*
 * Sizes the rows up front, then each trip fills its own.
 */
#include "diary/soubory/Denik.h"

QList<TRadekSeznamu<TVylet>> TDenik::VyplnSeznam() const {
  QList<TRadekSeznamu<TVylet>> radky(Pocet());
  for (qsizetype i = 0; i < Pocet(); ++i) Dej(i)->VyplnPolozku(radky[i]);
  return radky;
}
