#pragma once

// Qt paints and converts images in pieces on its global thread pool and waits for every
// piece. A pool thread that cannot be made (the address space is used up) leaves its piece
// undone, and the program waits for it for ever. The pool is given one thread, made now and
// kept for the life of the program, which does every piece. False when that thread cannot be
// made: the program cannot paint.
bool KeepOnePaintingThread();
