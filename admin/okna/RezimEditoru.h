#pragma once
// The modes of the editors of places, paths and map objects.

// 0 a new object, 1 edit, 2 view only.
enum TRezimEditoru : char { EditorNovy = 0, EditorUprava = 1, EditorProhlizeni = 2 };
