#pragma once
// The point list of the path and object editors: one row per point of a shape (latitude,
// longitude) or of a profile (distance, elevation), the working copy that the edited object's
// points are rebuilt from; its rows are dragged within the list.

#include <QTreeWidget>

struct TBod;
class TBody;

class TSeznamBodu : public QTreeWidget {
  Q_OBJECT

 public:
  // Shape rows hold their point as data; profile rows hold none.
  TSeznamBodu(const QString& jmeno, const QString& sloupec1, const QString& sloupec2, bool tvar,
              QWidget* parent = nullptr);

  // The rows afresh from the points in their order, the numbers in the general format.
  void Napln(TBody& body);
  qint32 Pocet() const { return topLevelItemCount(); }
  QString Text(qint32 radek, qint32 sloupec) const;
  // sloupec 1 or 2 holds the first or the second value.
  void NastavTexty(qint32 radek, const QString& prvni, const QString& druhy);
  void VlozRadek(qint32 index, const QString& prvni, const QString& druhy);
  // A shape row's texts from a position the mouse gave, rounded to six decimals.
  void NastavPolohu(qint32 radek, double delka, double sirka);
  void VlozPolohu(qint32 index, double delka, double sirka);
  TBod* Bod(qint32 radek) const;
  // The first row whose data is the point, -1 when none.
  qint32 RadekBodu(const TBod* bod) const;
  // Selected rows in list order.
  QList<qint32> Vybrane() const;
  // The one selected row, -1 unless exactly one is selected.
  qint32 JedinyVybrany() const;
  void VyberJen(qint32 radek);
  // Texts, data and selection change places, so a selection moves with its row.
  void ProhodRadky(qint32 i, qint32 j);
  void Otoc();
  void SmazVybrane();

  // The point dialog for a new point appended at the end, or for the one selected row; true
  // when a row changed.
  bool PridejZDialogu();
  bool UpravZDialogu();
  // Asks first; true when the selected rows were deleted.
  bool SmazVybraneSDotazem(const QString& dotaz);
  // The first selected row changes places with its neighbour above (-1) or below (1); false at
  // the ends and without a selection.
  bool PosunVybrany(qint32 smer);
  // The first selected row moves to the target row's place, the rows between moving by one,
  // and stays selected; then Presunuto. Nothing without a selection or onto itself.
  void PresunVybranyNa(qint32 cil);

  // The rows' values, all converted before any is taken: false, with the first text that is
  // no number in spatny and body untouched, when one does not convert. Otherwise the points are
  // rebuilt from the rows, shape rows taking their new points as data.
  bool Prevezmi(TBody& body, QString& spatny);

 signals:
  // A row was dropped onto another and moved there.
  void Presunuto();
  void KlavesaPustena(int klavesa);
  void MysNadSeznamem();

 protected:
  void dragEnterEvent(QDragEnterEvent* udalost) override;
  void dragMoveEvent(QDragMoveEvent* udalost) override;
  void dropEvent(QDropEvent* udalost) override;
  void keyReleaseEvent(QKeyEvent* udalost) override;
  void mouseMoveEvent(QMouseEvent* udalost) override;

 private:
  bool tvar_;
};
