#pragma once

// Makes sure the font database knows the stand-in face (DejaVu Sans) before it is needed: the
// system's own where it has one (Debian's package depends on it), or else the copy shipped with
// the program (Windows), loaded once.
void ProvideStandInFace();
