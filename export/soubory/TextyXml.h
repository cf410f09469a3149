#pragma once
// Texts written into and read from the XML files the program keeps by hand: escaped for element
// text, attribute values and CDATA sections, and older files' bare ampersands made readable.

#include <QByteArray>
#include <QString>

// & < > escaped, and for attributes also "; line ends and tabs kept as references where a
// reader would change them; the controls XML 1.0 cannot hold are dropped.
QString TextXml(const QString& text);
QString AtributXml(const QString& text);
// The text whole inside one or more CDATA sections: a "]]>" in it is split across two, and a
// carriage return stands as a reference between two.
QString CdataXml(const QString& text);

// Files the program wrote before it escaped its texts hold bare "&" in texts and links: every
// "&" that starts no character reference and none of the five XML entities is made "&amp;",
// outside CDATA sections and comments, so that such a file reads as it was meant.
QByteArray OpravHoleAmpersandy(const QByteArray& xml);
