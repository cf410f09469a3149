/*
 * Reads the caption of the save dialog that each export window opens. Each case holds a function
 * that triggers one dialog and returns its title, so nothing opens until the loop calls it. The
 * diary case needs more, since its caption depends on the HTML window being shown with a diary.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include <functional>

#include "export/okna/Export.h"
#include "export/okna/ExportHtml.h"
#include "export/okna/Exportobr.h"
#include "tests/export/okna/DenikDvojnik.h"
#include "tests/komponenty/DialogSouboru.h"

namespace {

QString U(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

TEST(DialogyExportu, EachSaveDialogIsCaptionedWithWhatItSaves) {
  TFExportObr obrazek;
  TFExport xml;
  TFExportHtml html;
  TDenikDvojnik denik(QStringLiteral("/d/hory.dnk"));
  // The site's dialog is the page's one, asked for while the dialog shows a diary.
  const auto webDeniku = [&] {
    QString titulek;
    // Zobraz blocks until the window closes, so the steps are queued first and run inside its
    // event loop. Without BStornoClick at their end Zobraz would not return.
    QTimer::singleShot(0, &html, [&] {
      titulek = TitulekDialoguSouboru([&] { html.VyberSoubor(); });
      html.BStornoClick();
    });
    html.Zobraz(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &denik, {});
    return titulek;
  };
  const auto titulek = [](const std::function<void()>& otevri) {
    return [otevri] { return TitulekDialoguSouboru(otevri); };
  };
  const struct {
    std::function<QString()> titulek;
    QString ocekavany;
  } cases[] = {
      {titulek([&] { obrazek.SPD(); }), U(u"Export trasy do obrázku")},
      {titulek([&] { xml.SDXml(); }), U(u"Export trasy do XML")},
      {titulek([&] { html.VyberSoubor(); }), U(u"Export trasy do webové stránky")},
      {webDeniku, U(u"Export deníku do webové stránky")},
  };
  for (const auto& c : cases) EXPECT_EQ(c.titulek().toStdString(), c.ocekavany.toStdString());
}
