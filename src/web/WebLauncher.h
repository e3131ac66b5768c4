#pragma once

#include <QString>

// Hands an address to the desktop's default handler and returns at once. Nothing is reported:
// a failing open leaves the caller's window as it was.
void OpenAddress(const QString& address);

// Opens VendorPageAddress(pageKey).
void OpenVendorPage(const QString& pageKey);
