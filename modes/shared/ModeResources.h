#pragma once
// The modes' pictures live in resource files compiled into static libraries
// (our own and the live view's, whose bar pictures the mode bars share);
// nothing references them by symbol, so each screen and bar registers them
// before its form loads an icon. Cheap after the first call.
void ensureModeResources();
