#pragma once
// Registers the compiled-in pictures the class views use: their own, and
// those they share with the class windows (boy, girl, backdrop) and the
// media library (picture and folder thumbnails). The libraries are static,
// so nothing is registered until this is called. Safe to call repeatedly.
void initClassViewResources();
