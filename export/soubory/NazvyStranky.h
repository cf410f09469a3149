#pragma once
// The names a route page derives from the file the user chose: the page itself, its base name,
// the image folder and where its images, icons and GPX file go and how the page links them.

#include <QString>

struct TVolbyHtml;

struct TNazvyStranky {
  QString Stranka;        // ".htm" appended unless the name ends in ".htm" or ".html"
  QString Zaklad;         // the page's name without folder and that ending
  QString NazevSlozky;    // the image folder's name
  QString SlozkaIkon;     // ends with "/"
  QString SlozkaObrazku;  // of the profile, map and GPX file; ends with "/"
  QString OdkazObrazku;   // what the page puts before those files' names
  bool Denik = false;     // a diary's route page: images beside it, icons in the site's folder
};

TNazvyStranky NazvyStranky(const QString& soubor, const TVolbyHtml& volby, bool denik);
