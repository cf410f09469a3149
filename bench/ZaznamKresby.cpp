/*
 * Records painting as a list of closures and replays it on another painter. A QPainter opened on
 * TZaznamKresby gets TStroj from paintEngine(), and each state change or primitive that reaches
 * the engine is appended to kroky_ with its values copied. Prehraj runs the closures in that
 * order, so a pen or transform is set again before the shapes that relied on it. The list is not
 * cleared when painting begins, so a second painter on the same device adds to the first one's
 * steps.
 */
#include "bench/ZaznamKresby.h"

#include <QFontMetricsF>
#include <QLine>
#include <QPainterPath>
#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QStaticText>
#include <QTextItem>
#include <QTransform>
#include <QVector>

// Claims every feature, so that the painter hands on the primitives as it was given them
// instead of turning them into paths first.
class TZaznamKresby::TStroj : public QPaintEngine {
 public:
  explicit TStroj(TZaznamKresby& zaznam) : QPaintEngine(AllFeatures), zaznam_(zaznam) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }

  // Only the parts flagged as changed become steps. The state object belongs to the painter and
  // changes later, so every value is copied into its closure now.
  void updateState(const QPaintEngineState& stav) override {
    const DirtyFlags zmeny = stav.state();
    if (zmeny & DirtyPen) Pridej([pero = stav.pen()](QPainter& m) { m.setPen(pero); });
    if (zmeny & DirtyBrush) Pridej([stetec = stav.brush()](QPainter& m) { m.setBrush(stetec); });
    if (zmeny & DirtyBrushOrigin)
      Pridej([bod = stav.brushOrigin()](QPainter& m) { m.setBrushOrigin(bod); });
    if (zmeny & DirtyBackground)
      Pridej([pozadi = stav.backgroundBrush()](QPainter& m) { m.setBackground(pozadi); });
    if (zmeny & DirtyBackgroundMode)
      Pridej([rezim = stav.backgroundMode()](QPainter& m) { m.setBackgroundMode(rezim); });
    if (zmeny & DirtyFont) Pridej([pismo = stav.font()](QPainter& m) { m.setFont(pismo); });
    // This replaces the playing painter's transform rather than combining with it. It is recorded
    // ahead of the clips below, because a clip is read in the transform current when it is set.
    if (zmeny & DirtyTransform)
      Pridej([t = stav.transform()](QPainter& m) { m.setTransform(t); });
    if (zmeny & DirtyClipEnabled)
      Pridej([zapnuto = stav.isClipEnabled()](QPainter& m) { m.setClipping(zapnuto); });
    if (zmeny & DirtyClipRegion)
      Pridej([oblast = stav.clipRegion(), op = stav.clipOperation()](QPainter& m) {
        m.setClipRegion(oblast, op);
      });
    if (zmeny & DirtyClipPath)
      Pridej([cesta = stav.clipPath(), op = stav.clipOperation()](QPainter& m) {
        m.setClipPath(cesta, op);
      });
    if (zmeny & DirtyHints)
      Pridej([rady = stav.renderHints()](QPainter& m) {
        // Setting hints only switches on those passed, so all are cleared first. If the recorded
        // painter had turned antialiasing off, an empty set alone would leave it on in the
        // playback.
        m.setRenderHints(~QPainter::RenderHints(), false);
        m.setRenderHints(rady, true);
      });
    if (zmeny & DirtyCompositionMode)
      Pridej([rezim = stav.compositionMode()](QPainter& m) { m.setCompositionMode(rezim); });
    if (zmeny & DirtyOpacity) Pridej([o = stav.opacity()](QPainter& m) { m.setOpacity(o); });
  }

  // The array is the painter's and is valid only during this call, so its n items are copied; the
  // same holds for the lines, points and polygons below.
  void drawRects(const QRect* r, int n) override {
    Pridej([v = QVector<QRect>(r, r + n)](QPainter& m) { m.drawRects(v); });
  }
  void drawRects(const QRectF* r, int n) override {
    Pridej([v = QVector<QRectF>(r, r + n)](QPainter& m) { m.drawRects(v); });
  }
  void drawLines(const QLine* c, int n) override {
    Pridej([v = QVector<QLine>(c, c + n)](QPainter& m) { m.drawLines(v); });
  }
  void drawLines(const QLineF* c, int n) override {
    Pridej([v = QVector<QLineF>(c, c + n)](QPainter& m) { m.drawLines(v); });
  }
  void drawEllipse(const QRectF& r) override {
    Pridej([r](QPainter& m) { m.drawEllipse(r); });
  }
  void drawEllipse(const QRect& r) override {
    Pridej([r](QPainter& m) { m.drawEllipse(r); });
  }
  void drawPath(const QPainterPath& cesta) override {
    Pridej([cesta](QPainter& m) { m.drawPath(cesta); });
  }
  void drawPoints(const QPointF* b, int n) override {
    Pridej([v = QPolygonF(QVector<QPointF>(b, b + n))](QPainter& m) { m.drawPoints(v); });
  }
  void drawPoints(const QPoint* b, int n) override {
    Pridej([v = QPolygon(QVector<QPoint>(b, b + n))](QPainter& m) { m.drawPoints(v); });
  }
  // The mode decides the replay: a polyline stays open and unfilled, WindingMode fills by the
  // winding rule, and the rest use odd-even. A convex polygon also takes odd-even, which fills it
  // the same either way.
  void drawPolygon(const QPointF* b, int n, PolygonDrawMode rezim) override {
    Pridej([v = QPolygonF(QVector<QPointF>(b, b + n)), rezim](QPainter& m) {
      if (rezim == PolylineMode)
        m.drawPolyline(v);
      else
        m.drawPolygon(v, rezim == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    });
  }
  void drawPolygon(const QPoint* b, int n, PolygonDrawMode rezim) override {
    Pridej([v = QPolygon(QVector<QPoint>(b, b + n)), rezim](QPainter& m) {
      if (rezim == PolylineMode)
        m.drawPolyline(v);
      else
        m.drawPolygon(v, rezim == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    });
  }
  // Pixmaps and images are implicitly shared, so keeping one in a step copies no pixels, and later
  // painting into the source detaches it from the recorded one.
  void drawPixmap(const QRectF& r, const QPixmap& obraz, const QRectF& zdroj) override {
    Pridej([r, obraz, zdroj](QPainter& m) { m.drawPixmap(r, obraz, zdroj); });
  }
  void drawTiledPixmap(const QRectF& r, const QPixmap& obraz, const QPointF& s) override {
    Pridej([r, obraz, s](QPainter& m) { m.drawTiledPixmap(r, obraz, s); });
  }
  void drawImage(const QRectF& r, const QImage& obraz, const QRectF& zdroj,
                 Qt::ImageConversionFlags priznaky) override {
    Pridej([r, obraz, zdroj, priznaky](QPainter& m) { m.drawImage(r, obraz, zdroj, priznaky); });
  }
  // The text in the font it came in, laid out once, as the map lays out its labels.
  void drawTextItem(const QPointF& bod, const QTextItem& text) override {
    QStaticText sazba(text.text());
    // The default format guesses, and a label such as "<b>" could then be read as markup.
    sazba.setTextFormat(Qt::PlainText);
    sazba.prepare(QTransform(), text.font());
    // A text item is placed by its baseline but static text by its top left corner. With the
    // baseline at y 50 and an ascent of 12, the corner is at y 38.
    const QPointF roh = bod - QPointF(0, QFontMetricsF(text.font()).ascent());
    Pridej([roh, sazba, pismo = text.font()](QPainter& m) {
      // The font has to match the one given to prepare, or the static text would be laid out again
      // during playback.
      m.setFont(pismo);
      m.drawStaticText(roh, sazba);
    });
  }

 private:
  template <class F>
  void Pridej(F&& krok) {
    // A step is stored in a std::function, so whatever it captures must be copyable.
    zaznam_.kroky_.emplace_back(std::forward<F>(krok));
  }

  TZaznamKresby& zaznam_;
};

// The engine only stores the reference to the recorder here, so it does not matter that kroky_ is
// constructed after it.
TZaznamKresby::TZaznamKresby(const QImage& vzor)
    : vzor_(vzor), stroj_(std::make_unique<TStroj>(*this)) {}

// Defined here because the header only declares TStroj, and unique_ptr needs the complete type to
// delete it.
TZaznamKresby::~TZaznamKresby() = default;

QPaintEngine* TZaznamKresby::paintEngine() const { return stroj_.get(); }

int TZaznamKresby::metric(PaintDeviceMetric metrika) const {
  switch (metrika) {
    case PdmWidth:
      return vzor_.width();
    case PdmHeight:
      return vzor_.height();
    case PdmWidthMM:
      return vzor_.widthMM();
    case PdmHeightMM:
      return vzor_.heightMM();
    case PdmNumColors:
      return vzor_.colorCount();
    case PdmDepth:
      return vzor_.depth();
    case PdmDpiX:
      return vzor_.logicalDpiX();
    case PdmDpiY:
      return vzor_.logicalDpiY();
    case PdmPhysicalDpiX:
      return vzor_.physicalDpiX();
    case PdmPhysicalDpiY:
      return vzor_.physicalDpiY();
    case PdmDevicePixelRatio:
      return int(vzor_.devicePixelRatio());
    case PdmDevicePixelRatioScaled:
      // The plain ratio above loses its fraction, so this one is scaled before the cast: 1.5 gives
      // 1 above but 98304 here, with a scale of 65536.
      return int(vzor_.devicePixelRatio() * devicePixelRatioFScale());
    default:
      return QPaintDevice::metric(metrika);
  }
}

// Can be run any number of times, since the steps are left unchanged. The painter keeps the state
// set by the last steps.
void TZaznamKresby::Prehraj(QPainter& malir) const {
  for (const auto& krok : kroky_) krok(malir);
}
