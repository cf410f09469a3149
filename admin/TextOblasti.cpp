#include "admin/TextOblasti.h"

#include "model/Texty.h"
#include "platform/Cp1250.h"

QString TextOblasti(const QString& text) { return VCp1250(BezRidicichZnaku(text)); }
