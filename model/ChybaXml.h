#pragma once
// Where and why the XML reader of a GPS file stopped, said in Czech words: its own reasons
// stand as they are, the XML library's English ones only as a detail.

#include <QByteArray>
#include <QXmlStreamReader>

#include "model/CteniGps.h"

// A file cut inside a character loses that character's bytes, so that the cut reads as the end
// it is rather than as a wrong encoding.
QByteArray BezNedokoncenehoZnaku(const QByteArray& bajty);

// The failure of the reader xml over the document bajty; a document that ends early, as a file
// a logger was writing when it lost power, is said to end early.
TChybaGps ChybaXml(const QXmlStreamReader& xml, const QByteArray& bajty);

// The document ended before its end: what the reader closed before stands whole.
inline bool JeZkraceny(const QXmlStreamReader& xml) {
  return xml.error() == QXmlStreamReader::PrematureEndOfDocumentError;
}
