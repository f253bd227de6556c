#pragma once
// Registers the media library's compiled-in pictures. The library is static,
// so its resource object is linked only when something calls this; every
// class that loads a picture does, first.
void initMediaLibraryResources();
