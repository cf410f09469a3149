/*
 * Supplies the column titles and their alignments as two parallel lists matched only by position.
 * A column added, removed or moved in one must be changed at the same index in the other.
 * NaplnItinerar also fills cells by position, so the rows' texts have to follow the same order.
 */
#pragma once
// The 22 columns of the itinerary lists, in their order, as the main window and the diary show
// them, and how each aligns its texts.

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

inline QStringList SloupceItinerare() {
  return {QString::fromUtf16(u"Název"),
          QString::fromUtf16(u"Vzdálenost"),
          QString::fromUtf16(u"Výška"),
          QString::fromUtf16(u"Zeměpisná šířka"),
          QString::fromUtf16(u"Zeměpisná délka"),
          QString::fromUtf16(u"Foto"),
          QString::fromUtf16(u"Text"),
          QString::fromUtf16(u"Poznámka k místu"),
          QString::fromUtf16(u"Délka úseku"),
          QString::fromUtf16(u"Cesta"),
          QString::fromUtf16(u"Z1"),
          QString::fromUtf16(u"Z2"),
          QString::fromUtf16(u"Číslo"),
          QString::fromUtf16(u"Poznámka k cestě"),
          QString::fromUtf16(u"Nastoupáno"),
          QString::fromUtf16(u"Sjeto"),
          QString::fromUtf16(u"Sklon nahoru"),
          QString::fromUtf16(u"Sklon dolů"),
          QString::fromUtf16(u"Nastoupáno celkem"),
          QString::fromUtf16(u"Sjeto celkem"),
          QString::fromUtf16(u"Úseky nahoru"),
          QString::fromUtf16(u"Úseky dolů")};
}

inline QList<Qt::Alignment> ZarovnaniSloupcuItinerare() {
  const Qt::Alignment l = Qt::AlignLeft | Qt::AlignVCenter;
  const Qt::Alignment r = Qt::AlignRight | Qt::AlignVCenter;
  const Qt::Alignment c = Qt::AlignHCenter | Qt::AlignVCenter;
  // Counted from 0, index 8 (Délka úseku) is right-aligned, 9 to 11 (Cesta, Z1, Z2) are centred
  // and 16 and 17 (the two Sklon columns) are left-aligned.
  return {l, r, r, r, r, l, l, l, r, c, c, c, l, l, r, r, l, l, r, r, r, r};
}
