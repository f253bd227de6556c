#pragma once

class QPainter;

// The frame of the small wireless-camera boxes (the connection box and the
// dongle popup): a 2-pixel grey border, a black line, and a body that runs
// from light grey at the top to dark grey at the bottom; square corners,
// every colour opaque.
void paintBoxFrame(QPainter& painter, int width, int height);
