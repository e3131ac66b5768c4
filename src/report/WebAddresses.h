#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Where a web address lies in a text.
struct TextSpan {
    qsizetype Start = 0;
    qsizetype Length = 0;

    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The web addresses in a text: runs that start with "http://", "https://" or "www." (any case)
// at the start of a word and end before white space, a control character, '<', '>' or '"';
// trailing sentence punctuation and closing brackets are left out. Nothing else is an address,
// so a name such as "file:///bin/sh" can never turn into something that runs.
QList<TextSpan> FindWebAddresses(QStringView text);

// True when the whole text is one web address.
bool IsWebAddress(QStringView text);

// What the browser is given for an address: a bare "www." address gets "http://" in front.
QString WebAddressTarget(const QString& address);
