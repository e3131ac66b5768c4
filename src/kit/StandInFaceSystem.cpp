#include "kit/StandInFace.h"

// The system has the face: the package depends on fonts-dejavu-core.
void ProvideStandInFace() {}
