/*
 * Constructs the application object before running the program, whose result becomes the exit
 * code.
 */
#include "app/Aplikace.h"
#include "app/Okna.h"

int main(int argc, char* argv[]) {
  TAplikace aplikace(argc, argv);
  return SpustProgram(aplikace);
}
