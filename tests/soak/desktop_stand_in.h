// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QDesktopServices>
#include <QFileInfo>
#include <QObject>
#include <QUrl>

namespace sonavista::soak {

// Takes the desktop's place for file URLs, so that Test Sound's hand-over is caught in this
// process: it notes each file it is asked to open, and the file's size at that moment.
class DesktopStandIn : public QObject {
    Q_OBJECT

public:
    struct Request {
        QString path;
        qint64 bytes;
    };

    DesktopStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~DesktopStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    int requests() const { return requests_; }
    const Request& last() const { return last_; }

public slots:
    void open(const QUrl& url)
    {
        ++requests_;
        const QFileInfo file(url.toLocalFile());
        last_ = {file.absoluteFilePath(), file.exists() ? file.size() : -1};
    }

private:
    int requests_ = 0;
    Request last_{};
};

}  // namespace sonavista::soak
