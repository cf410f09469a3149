#pragma once
// Rounding of shown, stored and exported numbers, and the 1-2-5 step of scales.

// Halves away from zero on the binary value: 1.005 to two decimals is 1 (it lies below the half).
double Zaokrouhli(double v, int desetinnych);

// The smallest member of 0.01, 0.02, 0.05, ..., 10000, 20000 not below x (20000 above that).
double KrokMeritka(double x);
