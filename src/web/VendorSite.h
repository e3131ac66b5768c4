#pragma once

#include <QString>

// The vendor's base address, scheme and host, no trailing slash; chosen at configure time.
QString VendorSite();

// The host part of VendorSite(), as the windows' "Click Here To Visit ..." captions show it.
QString VendorHost();

// VendorSite() without its scheme, e.g. "www.solvane.example".
QString VendorSiteWithoutScheme();

// The vendor's one-line tagline, shown at the top of the entry, details and report windows.
QString VendorTagline();

// The vendor's folder for this program: VendorSite() + "/solvane/".
QString VendorProgramFolder();

// VendorProgramFolder() + "ssd.php?page=" + key: every vendor page is opened through it.
QString VendorPageAddress(const QString& pageKey);
