/*
 * Builds the frame, font and colours common to the hover bubbles and places their labels by hand,
 * without a layout. The constructor sets the font before any label exists, so that labels made
 * later by Popisek inherit it.
 */
#include "app/hlavni/OknoBubliny.h"

#include <QFrame>
#include <QLabel>

#include "komponenty/Komponenty.h"

TOknoBubliny::TOknoBubliny(const QString& jmeno, QSize velikost, QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(jmeno);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setBackgroundRole(QPalette::ToolTipBase);
  setForegroundRole(QPalette::ToolTipText);
  setAutoFillBackground(true);
  // The small type of tooltips, for which the labels' fixed places are made.
  QFont pismo(QStringLiteral("Liberation Sans"));
  pismo.setPixelSize(11);
  setFont(pismo);
  Shape1 = Pojmenuj(new QFrame(this), QStringLiteral("Shape1"));
  Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Shape1->setForegroundRole(QPalette::ToolTipText);
  // Must follow the creation of Shape1, whose geometry it sets.
  NastavVelikost(velikost);
}

QLabel* TOknoBubliny::Popisek(const QString& jmeno, const QString& text, QRect misto, bool tucny,
                              Qt::Alignment zarovnani) {
  auto* popisek = Pojmenuj(new QLabel(text, this), jmeno);
  popisek->setGeometry(misto);
  // The top alignment is added here, so callers pass only the horizontal part.
  popisek->setAlignment(zarovnani | Qt::AlignTop);
  popisek->setForegroundRole(QPalette::ToolTipText);
  if (tucny) {
    // Starts from the inherited font, so a bold label keeps the 11 pixel size.
    QFont pismo = popisek->font();
    pismo.setBold(true);
    popisek->setFont(pismo);
  }
  return popisek;
}

void TOknoBubliny::NastavVelikost(QSize velikost) {
  setFixedSize(velikost);
  Shape1->setGeometry(rect());
}
