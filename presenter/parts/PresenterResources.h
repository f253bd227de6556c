#pragma once

// Registers the presenter's compiled-in images and those of the live view
// and the annotation panels that its pages show (kept in static libraries,
// they are not registered by themselves). Safe to call any number of times.
void ensurePresenterResources();
