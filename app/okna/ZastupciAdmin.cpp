/*
 * Builds the map administration window from four lists, stacked in one column and given no column
 * titles.
 */
#include "app/okna/ZastupciAdmin.h"

TFAdmin* FAdmin = nullptr;

TFAdmin::TFAdmin() : TZastupce(QStringLiteral("FAdmin"), QStringLiteral("Administrace mapy")) {
  LVUzly = Seznam(QStringLiteral("LVUzly"));
  LVHrany = Seznam(QStringLiteral("LVHrany"));
  LVEntity = Seznam(QStringLiteral("LVEntity"));
  LVOblasti = Seznam(QStringLiteral("LVOblasti"));
}

