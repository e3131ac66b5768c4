#pragma once

#include <QString>

// Why the Linux tools a test reads its results with (poppler's pdftotext and pdftoppm) cannot be
// started here; empty where they can.
QString WithoutLinuxTools();
