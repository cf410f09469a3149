#pragma once
// A scroll bar of the map as plain numbers: the window's scroll bar widget shows them and hands
// the user's position back.

struct TPosuvnik {
  int Minimum = 0;
  int Maximum = 100;
  int Pozice = 0;
  bool Povoleny = true;

  // Both limits at once, so the minimum never passes the maximum; the position is held inside.
  void NastavMeze(int minimum, int maximum);
  // Held inside the limits.
  void NastavPozici(int pozice);
};
