#pragma once
// The diary window as the web export sees it in diary mode: what the dialog and the site writer
// ask of the diary it exports.

#include <QString>

class TDenikExportu {
 public:
  virtual ~TDenikExportu() = default;
  // The diary's file with its folder; empty for a diary not yet saved.
  virtual QString NazevDeniku() const = 0;
};
