#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Catches every address the program hands to the desktop while it lives, so that nothing is
// really opened during tests.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder();
    ~UrlRecorder() override;

    const QList<QUrl>& urls() const { return m_urls; }
    // The addresses as full-encoded text.
    QStringList addresses() const;

public slots:
    void record(const QUrl& url);

private:
    QList<QUrl> m_urls;
};
