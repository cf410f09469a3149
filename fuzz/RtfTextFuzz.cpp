// A rich-text media item shown as the text view shows it: the whole media file as its bytes.

#include <QByteArray>

#include "model/Data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  const QByteArray blob(reinterpret_cast<const char*>(data), qsizetype(velikost));
  TData text;
  text.Typ = TypRtf;
  text.Velikost = qint32(velikost);
  text.ZobrazText(&blob);
  return 0;
}
