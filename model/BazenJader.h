#pragma once
// The threads that the program's work shared out among the machine's cores runs on: a pool of its
// own, a thread for each core, apart from Qt's global pool. Qt's raster engine paints with tasks
// on the global pool and waits for them on the painting thread, so work there that waits for the
// user-interface thread, as the area reader's threads wait for the batches it cuts, would leave
// a paint of that thread no thread to finish on.

#include <QThreadPool>

QThreadPool& BazenJader();
