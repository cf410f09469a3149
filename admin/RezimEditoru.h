#pragma once
// The mode an editor of places, paths or map objects opens in.

// 0 a new object, 1 edit, 2 view only; outside the administration mode the editors only show.
enum TRezimEditoru : char { EditorNovy = 0, EditorUprava = 1, EditorProhlizeni = 2 };
