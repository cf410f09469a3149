#pragma once
// The threads that work shared out among the machine's cores runs on: a pool of the program's
// own, a thread for each core.

#include <QThreadPool>

QThreadPool& BazenJader();
