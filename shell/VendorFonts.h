#pragma once

// Maps the font families the forms name ("Microsoft Sans Serif",
// "MS Sans Serif", "PMingLiU") to DejaVu Sans. Each program calls it once
// after making its application object.
void mapVendorFonts();
