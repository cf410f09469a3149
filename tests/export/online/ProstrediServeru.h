#pragma once
// The one pair of servers of the test program, started before its first test and stopped
// after its last; null, with the reason, when they did not start.

#include <QString>

class TServeryOnLine;

TServeryOnLine* ServeryTestu();
const QString& ChybaServeru();
